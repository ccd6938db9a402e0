#pragma once

#include <QLabel>
#include <QToolButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class OperationsGroup;
class OperationsGroupListener;

// The header row of a group of the review sheet ("Not removed items", "Removed items"):
// its title and the arrow that folds it. The arrow follows the group's expansion whichever
// way it changed. It paints its own rounded panel. Main thread only.
class OperationsGroupCellView : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;

    explicit OperationsGroupCellView(QWidget* parent = nullptr);
    ~OperationsGroupCellView() override;

    QToolButton* expandBtn() const { return m_expandBtn; }
    QLabel* titleLabel() const { return m_titleLabel; }
    std::shared_ptr<OperationsGroup> group() const { return m_group.lock(); }

    // Told with the group when the arrow is pressed (the sheet).
    void setListener(std::function<void(const std::shared_ptr<OperationsGroup>&)> listener)
    {
        m_listener = std::move(listener);
    }
    void configure(const std::shared_ptr<OperationsGroup>& group);
    void setRowSelected(bool selected);
    void groupExpandedStateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class GroupListener;
    void onExpandButtonPressed();

    QPointer<QToolButton> m_expandBtn;
    QPointer<QLabel> m_titleLabel;
    std::weak_ptr<OperationsGroup> m_group;
    std::function<void(const std::shared_ptr<OperationsGroup>&)> m_listener;
    // The cell as the group's listener; the group holds it weakly.
    std::shared_ptr<OperationsGroupListener> m_groupListener;
    bool m_rowSelected = false;
};
