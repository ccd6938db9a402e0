#pragma once

#include <QWidget>

class ArrowAnimationController;
class QVBoxLayout;
class SegmentController;
class VLColoredView;
class VLPathControl;
class VolumeFolderProtocol;
class VolumeGeneralInfoView;

// The content beside the diagram once a row has a result: the row's header, the path of
// the diagram's root, the switch between the lists, and the chosen list below them. Beside
// the lists' first column an arrow hint asks for a selection; when the page is too narrow
// for it there, it takes a strip of its own under the lists. The lists' views stay their
// owners': the page only shows one of them.
class ScanResultsPage : public QWidget {
public:
    // The hint's left edge in the lists' container: clear of the first column.
    static constexpr int arrowLeft = 278;

    explicit ScanResultsPage(QWidget* parent = nullptr);

    VolumeGeneralInfoView* header() const { return m_topLevelInfoContainer; }
    VLColoredView* pathContainer() const { return m_pathContainer; }
    VLPathControl* pathControl() const { return m_pathControl; }
    SegmentController* segmentView() const { return m_segmentController; }
    QWidget* filesContainer() const { return m_filesContainer; }
    ArrowAnimationController* arrowView() const { return m_arrowView; }

    // Whether the hint lies over the lists right of their first column (else under them).
    bool arrowViewIsBesideLists() const;
    // The hint's alpha: 1 while it asks for a selection.
    double arrowAlpha() const;
    void setArrowShown(bool shown);

    // The list that fills the files container now, null when none.
    QWidget* visibleList() const;
    // Shows `list` (null: none) in place of the one shown, which is hidden and unparented.
    void installList(QWidget* list);
    // How far down from their place the lists stand, while they slide in.
    void setListsOffset(int offset);
    // The path control shows `root`'s path from the top folder of its tree.
    void updatePathWithRoot(VolumeFolderProtocol* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeArrowView();

    VolumeGeneralInfoView* m_topLevelInfoContainer;
    VLColoredView* m_pathContainer;
    VLPathControl* m_pathControl;
    SegmentController* m_segmentController;
    QWidget* m_filesTopSpacer;
    QWidget* m_filesContainer;
    QVBoxLayout* m_filesLayout;
    ArrowAnimationController* m_arrowView;
    QWidget* m_arrowStrip;
};
