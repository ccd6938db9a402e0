#pragma once

#include <QByteArray>
#include <QPointer>
#include <QWidget>

class PreviewInfoTable;
class QLabel;
class SimpleQuickLookPreviewView;

// The program's own information window of one item, for Get Info when no file manager
// answers: the item's name and path, its preview and the preview's information rows, in the
// program's look. One window, shown again for each item; Escape and Ctrl+W close it.
class ItemInformationWindow : public QWidget {
public:
    static ItemInformationWindow& shared();
    static bool sharedExists();

    // Fills the window with the item at `path` and shows it centred on `parent` (the active
    // window when none is given).
    // `path` is the file system's bytes.
    void showItem(const QByteArray& path, QWidget* parent = nullptr);
    const QByteArray& path() const { return m_path; }

    QLabel* nameLabel() const { return m_name; }
    QLabel* pathLabel() const { return m_location; }
    SimpleQuickLookPreviewView* previewView() const { return m_preview; }
    PreviewInfoTable* infoTable() const { return m_table; }

private:
    ItemInformationWindow();

    QByteArray m_path;
    QLabel* m_name;
    QLabel* m_location;
    SimpleQuickLookPreviewView* m_preview;
    PreviewInfoTable* m_table;
};
