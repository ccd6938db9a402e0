#pragma once

#include "Space_Atlas/scanning/ItemParameter.h"
#include "VLCommonCocoaControls/RightPanelBackgroundView.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

class AttributedTextField;
class AttributedTextLabel;
class QLabel;
class TopLevelItem;

// The overview of a volume-list row that has no scan result: its icon and name, up to four
// information rows in a rounded box, and an invitation to scan. A double click inside the
// box runs the scan action its owner installs. It keeps no reference to the row.
class OverviewVolumeViewController : public QWidget {
public:
    static constexpr int maxRows = 4;
    static constexpr double boxCornerRadius = 8.0;
    static constexpr int iconSide = 64;
    // The information rows of a row (TopLevelItemInformation by default).
    using ParametersSource = std::function<std::vector<ItemParameter>(const TopLevelItem&)>;

    explicit OverviewVolumeViewController(QWidget* parent = nullptr);
    ~OverviewVolumeViewController() override;

    QWidget* view() { return this; }
    void setParametersSource(ParametersSource source) { m_parametersSource = std::move(source); }

    // Shows the row's name, icon and information rows; fields without a row are hidden.
    void updateWithItem(const TopLevelItem& row);

    std::function<void()> scanAction() const { return m_scanAction; }
    void setScanAction(std::function<void()> action) { m_scanAction = std::move(action); }

    RightPanelBackgroundView* volumeInfoContainer() const { return m_volumeInfoContainer; }
    QLabel* iconImgView() const { return m_iconImgView; }
    AttributedTextField* topItemNameLabel() const { return m_topItemNameLabel; }
    // The invitation to scan, wrapped to the panel's width.
    AttributedTextLabel* infoLabel() const { return m_infoLabel; }
    // The name and value fields of the four rows, made at the first update and kept.
    const QList<AttributedTextField*>& pLabels() const { return m_paramLabelList; }
    const QList<AttributedTextField*>& vLabels() const { return m_valueLabelList; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void viewDidLoad();
    void makeLabelLists();

    // Children of the panel, alive as long as it is.
    RightPanelBackgroundView* m_volumeInfoContainer;
    QLabel* m_iconImgView;
    AttributedTextField* m_topItemNameLabel;
    AttributedTextField* m_paramLabels[maxRows] {};
    AttributedTextField* m_valueLabels[maxRows] {};
    AttributedTextLabel* m_infoLabel;
    std::function<void()> m_scanAction;
    QList<AttributedTextField*> m_paramLabelList;
    QList<AttributedTextField*> m_valueLabelList;
    ParametersSource m_parametersSource;
};
