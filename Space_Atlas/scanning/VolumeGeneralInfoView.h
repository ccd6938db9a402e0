#pragma once

#include <QWidget>

class AttributedTextField;
class ColoredView;
class QLabel;
class TopLevelItem;

// The header of the overview of the selected row: its icon, its display name and one
// line about its size ("x available of y" for a scanned volume, else "Size: x").
class VolumeGeneralInfoView : public QWidget {
public:
    static constexpr int iconSide = 40;

    explicit VolumeGeneralInfoView(QWidget* parent = nullptr);

    QLabel* itemIconImgView() const { return m_itemIconImgView; }
    AttributedTextField* itemNameLabel() const { return m_itemNameLabel; }
    ColoredView* sizeContainer() const { return m_sizeContainer; }
    AttributedTextField* sizeLabel() const { return m_sizeLabel; }

    void configureWith(const TopLevelItem& item);

private:
    QLabel* m_itemIconImgView;
    AttributedTextField* m_itemNameLabel;
    ColoredView* m_sizeContainer;
    AttributedTextField* m_sizeLabel;
};
