#pragma once

#include "Space_Atlas/scanning/TableCellViewWithTracking.h"

#include <optional>

class QLabel;
class QPushButton;

// One path row of the skip list: the path's icon and text, and a button that shows the path
// in the file manager while the pointer is over the row.
class SkipListPathCellView : public TableCellViewWithTracking {
public:
    explicit SkipListPathCellView(QWidget* parent = nullptr);

    void configureWithPath(const QString& path);
    const std::optional<QString>& path() const { return m_path; }
    // The open button shows exactly while the row is hovered.
    void setIsHovered(bool hovered) override;
    // Shows the path in the file manager; nothing without a path.
    void onOpenButtonPressed();

    QLabel* iconImgView() const { return m_iconImgView; }
    QLabel* pathLabel() const { return m_pathLabel; }
    QPushButton* openBtn() const { return m_openBtn; }

private:
    QLabel* m_iconImgView;
    QLabel* m_pathLabel;
    QPushButton* m_openBtn;
    std::optional<QString> m_path;
};
