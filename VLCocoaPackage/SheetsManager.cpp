/*
 * Shows sheets one at a time per parent window. enqueue appends a request and presents it only if
 * it is alone in its queue; when the front sheet reports its end, presentableSheetDidEnd removes
 * it and presents the next. A waiting request can leave early through withdraw, and
 * windowDestroyed ends whatever a vanished window still had queued. The code relies on the first
 * entry being the sheet on screen.
 */
#include "VLCocoaPackage/SheetsManager.h"

#include <algorithm>

SheetsManager& SheetsManager::shared()
{
    // Listener lists hold the manager weakly, so it lives in a shared_ptr for good.
    static const std::shared_ptr<SheetsManager> manager(new SheetsManager);
    return *manager;
}

SheetsManager::WindowQueue* SheetsManager::find(const QWidget* parentWindow)
{
    if (!parentWindow)
        return nullptr;
    auto it = std::find_if(m_sheetsToBePresented.begin(), m_sheetsToBePresented.end(),
        [&](const WindowQueue& entry) { return entry.window && entry.window == parentWindow; });
    return it == m_sheetsToBePresented.end() ? nullptr : &*it;
}

std::shared_ptr<SheetsManager::Queue> SheetsManager::queueFor(QWidget* parentWindow)
{
    if (!parentWindow)
        return nullptr;
    if (WindowQueue* entry = find(parentWindow))
        return entry->queue;
    WindowQueue entry;
    entry.window = parentWindow;
    entry.address = parentWindow;
    entry.queue = std::make_shared<Queue>();
    const QWidget* address = parentWindow;
    entry.destroyedConnection = QObject::connect(
        parentWindow, &QObject::destroyed, [address] { shared().windowDestroyed(address); });
    m_sheetsToBePresented.push_back(std::move(entry));
    return m_sheetsToBePresented.back().queue;
}

void SheetsManager::enqueue(std::shared_ptr<PresentableSheet> sheet, QWidget* parentWindow)
{
    if (!sheet)
        return;
    const std::shared_ptr<Queue> queue = queueFor(parentWindow);
    if (!queue) {
        qWarning("SheetsManager: a sheet was requested without a parent window; it is cancelled");
        sheet->parentWindowDestroyed();
        return;
    }
    queue->source.push_back(sheet);
    // A size of 1 after the append means nothing is showing on this parent. With A shown, adding B
    // gives 2, and B waits until A ends.
    if (queue->source.size() == 1)
        present(sheet, parentWindow);
}

bool SheetsManager::withdraw(const QWidget* sheetWindow)
{
    if (!sheetWindow)
        return false;
    for (const WindowQueue& entry : m_sheetsToBePresented) {
        std::vector<std::shared_ptr<PresentableSheet>>& requests = entry.queue->source;
        if (requests.size() < 2)
            continue;
        // Entry 0 is on screen; only the ones behind it wait.
        const auto it = std::find_if(
            requests.begin() + 1, requests.end(), [&](const std::shared_ptr<PresentableSheet>& request) {
                return request->sheetWindow() == sheetWindow;
            });
        if (it == requests.end())
            continue;
        // This reference keeps the request alive after the erase drops the queue's own. Erasing
        // first also means that code run by withdraw() no longer finds the request queued.
        const std::shared_ptr<PresentableSheet> request = *it;
        requests.erase(it);
        request->withdraw();
        return true;
    }
    return false;
}

void SheetsManager::present(const std::shared_ptr<PresentableSheet>& sheet, QWidget* parentWindow)
{
    // Registered before presenting, so that an end reported from within presentOnWindow still
    // moves the queue on.
    sheet->listeners().add(WeakReference<PresentableSheetListener>(
        std::static_pointer_cast<PresentableSheetListener>(shared_from_this())));
    sheet->presentOnWindow(parentWindow);
}

void SheetsManager::presentableSheetDidEnd(PresentableSheet& sheet)
{
    QWidget* parentWindow = sheet.parentWindow();
    WindowQueue* entry = find(parentWindow);
    if (!entry)
        return;
    // Presenting can run code that adds or drops windows, which would leave `entry` dangling; the
    // shared queue stays valid.
    const std::shared_ptr<Queue> queue = entry->queue;
    // An end from a sheet that is not at the front is ignored: removing the front for it would
    // present the next sheet while another is still showing.
    if (queue->source.empty() || queue->source.front().get() != &sheet)
        return;
    queue->source.erase(queue->source.begin());
    sheet.listeners().remove(this);
    if (!queue->source.empty())
        present(queue->source.front(), parentWindow);
}

void SheetsManager::windowDestroyed(const QWidget* address)
{
    // The QPointer is already cleared when destroyed() is emitted, so the entry is recognised by
    // the plain address, which is compared but not dereferenced.
    auto it = std::find_if(m_sheetsToBePresented.begin(), m_sheetsToBePresented.end(),
        [&](const WindowQueue& entry) { return entry.address == address; });
    if (it == m_sheetsToBePresented.end())
        return;
    const std::shared_ptr<Queue> queue = it->queue;
    m_sheetsToBePresented.erase(it);
    // In request order: the shown sheet closes first, then the waiting ones are cancelled.
    const std::vector<std::shared_ptr<PresentableSheet>> requests = std::exchange(queue->source, {});
    for (const std::shared_ptr<PresentableSheet>& request : requests) {
        request->listeners().remove(this);
        request->parentWindowDestroyed();
    }
}
