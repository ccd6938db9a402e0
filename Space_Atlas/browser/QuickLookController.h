#pragma once

#include "Space_Atlas/browser/PreviewItem.h"
#include "Space_Atlas/browser/QuickLookWindow.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

// Drives the preview window: keeps the ordered items it shows, turns tree items and paths
// into preview items, and opens and closes the window. The window shows the items of the
// controller that opened it last. Main thread only.
class QuickLookController : public QObject {
public:
    using ItemPtr = std::shared_ptr<const PreviewItem>;

    explicit QuickLookController(QObject* parent = nullptr);
    ~QuickLookController() override;

    static QuickLookController& sharedQuickLookController();
    // Whether the preview window exists and is shown; never makes it.
    static bool isVisible();

    void showPreviewPanel();
    void closePreviewPanel();
    // What the Space bar does in the lists.
    void togglePreviewPanel();

    void setPreviewItems(std::vector<ItemPtr> items);
    void setPreviewItem(ItemPtr item);
    void setFileItemByPath(const QByteArray& path);
    // Tree items first, in order, then the paths. A tree item stored elsewhere shows a title
    // alone; a path is always offered with its URL.
    void setFileItems(const std::vector<ItemRef>& items, const QByteArrayList& paths);

    const std::vector<ItemPtr>& items() const { return m_items; }
    // The window's questions: answers are empty for a window this controller does not drive
    // and for an index out of range.
    int numberOfPreviewItems(const QuickLookWindow* window) const;
    ItemPtr previewItemAtIndex(const QuickLookWindow* window, int index) const;
    bool controls(const QuickLookWindow* window) const { return window && m_window == window; }

    // Where keys pressed in the window go (its focused child, else itself); the window opens
    // above the target's window.
    void setKeyTarget(QWidget* target) { m_keyTarget = target; }
    QWidget* keyTarget() const { return m_keyTarget; }

    // Called by the window.
    void beginPreviewPanelControl(QuickLookWindow* window) { m_window = window; }
    void endPreviewPanelControl(QuickLookWindow*) { m_window = nullptr; }

private:
    std::vector<ItemPtr> m_items;
    QPointer<QuickLookWindow> m_window;
    QPointer<QWidget> m_keyTarget;
};
