#pragma once

#include <QWidget>

class AttributedTextField;
class ColoredView;
class QLabel;
class TopLevelItem;

// The header of the overview of the selected row: its icon, its display name and one
// line about its size ("x available of y" for a scanned volume, else "Size: x"). The name
// takes its width first; the size box gives way down to a few letters before the name does.
class VolumeGeneralInfoView : public QWidget {
public:
    static constexpr int iconSide = 40;

    explicit VolumeGeneralInfoView(QWidget* parent = nullptr);

    QLabel* itemIconImgView() const { return m_itemIconImgView; }
    AttributedTextField* itemNameLabel() const { return m_itemNameLabel; }
    ColoredView* sizeContainer() const { return m_sizeContainer; }
    AttributedTextField* sizeLabel() const { return m_sizeLabel; }

    void configureWith(const TopLevelItem& item);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    int sizeBoxWidth() const;
    void placeViews();

    QLabel* m_itemIconImgView;
    AttributedTextField* m_itemNameLabel;
    ColoredView* m_sizeContainer;
    AttributedTextField* m_sizeLabel;
};
