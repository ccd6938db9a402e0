#pragma once

#include "Space_Atlas/scanning/TableCellViewWithTracking.h"
#include "Space_Atlas/scanning/VolumeItemCellViewListener.h"
#include "foundation/WeakReference.h"

#include <memory>
#include <optional>

class AttributedTextField;
class QBProgressIndicator;
class QLabel;
class QToolButton;
class TopLevelItem;

// The cell of a volume or folder row: icon, name, a spinner while the row is scanned and,
// while the pointer is over the cell, one button that starts, stops or rescans. A finished
// or cancelled scan marks the icon.
class VolumeItemCellView : public TableCellViewWithTracking {
    Q_OBJECT
public:
    static constexpr int iconSide = 32;

    explicit VolumeItemCellView(QWidget* parent = nullptr);

    QLabel* iconImgView() const { return m_iconImgView; }
    AttributedTextField* nameLabel() const { return m_nameLabel; }
    QBProgressIndicator* spinner() const { return m_spinner; }
    QToolButton* actionBtn() const { return m_actionBtn; }

    std::shared_ptr<TopLevelItem> item() const { return m_item.lock(); }
    void setListener(std::optional<WeakReference<VolumeItemCellViewListener>> listener)
    {
        m_listener = std::move(listener);
    }

    // Shows the row; the cell holds it weakly.
    void configureWith(const std::shared_ptr<TopLevelItem>& item);
    void updateView();

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    // The table tells the cell whether its row is selected.
    void setBackgroundStyle(bool rowSelected) { setIsSelected(rowSelected); }

    bool isHovered() const override { return TableCellViewWithTracking::isHovered(); }
    void setIsHovered(bool hovered) override;

    // The names of the images shown now (empty for none): for the icon's mark and the button.
    const QString& markName() const { return m_markName; }
    const QString& actionImageName() const { return m_actionImageName; }

    void onActionButtonPressed();

private:
    std::shared_ptr<VolumeItemCellViewListener> listener() const;
    void showIcon(const QString& markName);
    void showActionButton(bool shown, const QString& imageName, const QString& toolTip);

    QLabel* m_iconImgView;
    AttributedTextField* m_nameLabel;
    QBProgressIndicator* m_spinner;
    QToolButton* m_actionBtn;
    std::weak_ptr<TopLevelItem> m_item;
    std::optional<WeakReference<VolumeItemCellViewListener>> m_listener;
    bool m_isSelected = false;
    QString m_markName;
    QString m_actionImageName;
};
