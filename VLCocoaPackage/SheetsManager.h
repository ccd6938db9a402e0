#pragma once

#include "VLCocoaPackage/PresentableSheet.h"
#include "foundation/ArrayRef.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

// The sheet queues of the process: one FIFO queue per parent window, whose first entry
// is the sheet being shown. A queue is keyed by a weak handle to its window, never by
// its address: when the window is destroyed its queue is dropped and every request in
// it ends (waiting ones with a cancel response), so a later window at the same address
// starts with an empty queue and no requester waits for ever. Main thread only.
class SheetsManager : public PresentableSheetListener, public std::enable_shared_from_this<SheetsManager> {
public:
    using Queue = ArrayRef<std::shared_ptr<PresentableSheet>>;

    static SheetsManager& shared();

    // Appends the request to its parent's queue and shows it when nothing is before it.
    void enqueue(std::shared_ptr<PresentableSheet> sheet, QWidget* parentWindow);
    // Takes the request that waits to show `sheetWindow` out of its queue and ends it
    // unseen; false when no request waits for it (the shown one ends by closing).
    bool withdraw(const QWidget* sheetWindow);

    // The parent's queue, made empty on first use.
    std::shared_ptr<Queue> queueFor(QWidget* parentWindow);
    // The number of windows that have a queue.
    std::size_t queueCount() const { return m_sheetsToBePresented.size(); }

    void presentableSheetDidEnd(PresentableSheet& sheet) override;

private:
    struct WindowQueue {
        QPointer<QWidget> window;
        const QWidget* address = nullptr; // for recognising the window while it is destroyed
        std::shared_ptr<Queue> queue;
        QMetaObject::Connection destroyedConnection;
    };

    SheetsManager() = default;
    WindowQueue* find(const QWidget* parentWindow);
    void present(const std::shared_ptr<PresentableSheet>& sheet, QWidget* parentWindow);
    void windowDestroyed(const QWidget* address);

    std::vector<WindowQueue> m_sheetsToBePresented;
};
