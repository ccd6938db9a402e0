#pragma once

#include "Space_Atlas/app/PreferencesViewProtocol.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QStandardItemModel;
class QTableView;

// A page for paths that scans would leave out. It keeps no list: its table has no rows,
// and what is added with the button or dropped on it is gathered and then dropped; nothing
// is stored. No tab of the preferences window shows it.
class PreferencesSkipListView : public QWidget, public PreferencesViewProtocol {
public:
    // Asks for files and folders; the chosen paths, or none when cancelled.
    using PathsChooser = std::function<QStringList(QWidget* parent)>;

    explicit PreferencesSkipListView(QWidget* parent = nullptr, PathsChooser chooser = {});

    void loadDefaultInformation() override { }
    void updateData() override;

    int numberOfRows() const { return 0; }
    void onAddButtonPressed();
    void onRemoveBtnPressed();

    QPushButton* addBtn() const { return m_addBtn; }
    QPushButton* removeBtn() const { return m_removeBtn; }
    QTableView* tableView() const { return m_tableView; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PathsChooser m_chooser;
    QPushButton* m_addBtn;
    QPushButton* m_removeBtn;
    QTableView* m_tableView;
    QStandardItemModel* m_model;
};
