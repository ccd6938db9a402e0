/*
 * Hangs sheets on host windows and makes each one end once. `begin` prepares the sheet, records an
 * entry in the shared registry and shows it. A sheet can end through `end`, a dialog's result, a
 * plain window hiding itself, or the destruction of either window. All these ways go through
 * `take`, which removes the entry before anything is hidden or any handler runs, so the first one
 * wins and later ones find nothing. The registry is also the event filter that keeps sheets
 * centred on their hosts.
 */
#include "VLCocoaPackage/WindowSheets.h"

#include "VLCocoaPackage/ChildWindows.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Keeps the hanging sheets and follows their hosts. Main thread only.
class SheetRegistry : public QObject {
public:
    // The guarded pointers turn null when a window is destroyed; the plain addresses stay, so the
    // entry can still be found by comparison.
    struct Entry {
        QPointer<QWidget> host;
        const QWidget* hostAddress = nullptr;
        QPointer<QWidget> sheet;
        const QWidget* sheetAddress = nullptr;
        WindowSheets::Handler handler;
        std::vector<QMetaObject::Connection> connections;
    };

    static SheetRegistry& shared()
    {
        // Created on first use and never deleted, so windows destroyed late in the program still
        // find it.
        static SheetRegistry* registry = new SheetRegistry;
        return *registry;
    }

    std::vector<Entry> entries;

    // Takes the entry of `sheet` out of the registry, or answers false.
    bool take(const QWidget* sheetAddress, Entry& taken)
    {
        auto it = std::find_if(
            entries.begin(), entries.end(), [&](const Entry& e) { return e.sheetAddress == sheetAddress; });
        if (it == entries.end())
            return false;
        taken = std::move(*it);
        entries.erase(it);
        // Cutting the connections matters before hiding: `done` emits `finished`, which would
        // otherwise call `end` again.
        for (const QMetaObject::Connection& connection : taken.connections)
            QObject::disconnect(connection);
        return true;
    }

    enum class Gone { Host, Sheet };

    // Ends a sheet whose host or own window is being destroyed; that window is only
    // compared by address, never used.
    void endAfterDestruction(const QWidget* sheetAddress, Gone gone)
    {
        Entry entry;
        if (!take(sheetAddress, entry))
            return;
        // Only a lost host leaves a sheet to hide. The entry is already out, so this hide does not
        // count as a second end.
        if (gone == Gone::Host && entry.sheet)
            hide(entry.sheet, WindowSheets::CancelResponse);
        if (entry.handler)
            entry.handler(WindowSheets::CancelResponse);
    }

    static void hide(QWidget* sheet, int response)
    {
        if (auto* dialog = qobject_cast<QDialog*>(sheet)) {
            // A dialog that ended by its own button is already hidden with its result.
            if (dialog->isVisible())
                dialog->done(response);
        } else {
            sheet->hide();
        }
    }

    void stopFollowingIfBare(QWidget* host)
    {
        // A host may carry several sheets, so the filter stays until the last entry for it is
        // gone. The ended sheet's entry must have been taken out before this call.
        if (host
            && std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.host == host; }))
            host->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous hides come from the window system, for instance on minimising, and do not
        // end a sheet.
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            // A plain window that closes itself ends its sheet; a dialog ends by `finished`.
            auto* sheet = qobject_cast<QWidget*>(watched);
            // Hosts are watched by the same filter, so `sheetParent` tells whether the hidden
            // window is a sheet at all.
            if (sheet && !qobject_cast<QDialog*>(sheet) && WindowSheets::sheetParent(sheet))
                WindowSheets::end(sheet, WindowSheets::CancelResponse);
            return false;
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            // The sheet is placed again on each move or resize of its host. The event is not
            // swallowed, so the host handles it as usual.
            for (const Entry& entry : entries) {
                if (entry.host == watched && entry.sheet)
                    WindowCentring::placeInTheCenterOfTheWindow(entry.sheet, entry.host);
            }
        }
        return false;
    }
};

} // namespace

namespace WindowSheets {

void begin(QWidget* host, QWidget* sheet, Handler handler)
{
    SheetRegistry& registry = SheetRegistry::shared();
    // A refused sheet still gets its handler called, so a caller waiting for a response is not
    // left hanging.
    if (!host || !sheet || sheetParent(sheet)) {
        qWarning("WindowSheets: a sheet needs a host and a window that is not already a sheet");
        if (handler)
            handler(CancelResponse);
        return;
    }
    // Changing the flags hides a window and modality takes effect only on the next show, so both
    // are set before `show` below.
    if (!sheet->windowFlags().testFlag(Qt::FramelessWindowHint))
        sheet->setWindowFlags(sheet->windowFlags() | Qt::FramelessWindowHint);
    sheet->setWindowModality(Qt::WindowModal);
    ChildWindows::addChildWindow(host, sheet);

    SheetRegistry::Entry entry;
    entry.host = host;
    entry.hostAddress = host;
    entry.sheet = sheet;
    entry.sheetAddress = sheet;
    entry.handler = std::move(handler);
    // The destruction callbacks capture only the address, because the sheet may no longer exist
    // when they run.
    const QWidget* sheetAddress = sheet;
    if (auto* dialog = qobject_cast<QDialog*>(sheet)) {
        // By the time `finished` arrives the dialog is hidden, so `end` does not finish it a
        // second time.
        entry.connections.push_back(QObject::connect(
            dialog, &QDialog::finished, &registry, [dialog](int result) { end(dialog, result); }));
    }
    entry.connections.push_back(QObject::connect(sheet, &QObject::destroyed, &registry, [sheetAddress] {
        SheetRegistry::shared().endAfterDestruction(sheetAddress, SheetRegistry::Gone::Sheet);
    }));
    entry.connections.push_back(QObject::connect(host, &QObject::destroyed, &registry, [sheetAddress] {
        SheetRegistry::shared().endAfterDestruction(sheetAddress, SheetRegistry::Gone::Host);
    }));
    // Recorded before the sheet is shown, so `sheetParent` already knows it during the events that
    // showing causes.
    registry.entries.push_back(std::move(entry));
    // Installing the same filter again on a host does not make it run twice for an event.
    host->installEventFilter(&registry);

    WindowCentring::placeInTheCenterOfTheWindow(sheet, host);
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
    // Installed after the show, so that only later hides end a plain sheet. Dialogs report through
    // `finished` instead.
    if (!qobject_cast<QDialog*>(sheet))
        sheet->installEventFilter(&registry);
}

bool end(QWidget* sheet, int response)
{
    SheetRegistry& registry = SheetRegistry::shared();
    SheetRegistry::Entry entry;
    // False also for a second call on the same sheet, since the first one took its entry.
    if (!sheet || !registry.take(sheet, entry))
        return false;
    ChildWindows::removeChildWindow(entry.host, sheet);
    sheet->removeEventFilter(&registry);
    SheetRegistry::hide(sheet, response);
    registry.stopFollowingIfBare(entry.host);
    // The handler runs last, when the registry no longer holds this sheet, so it may hang the next
    // one on the same host.
    if (entry.handler)
        entry.handler(response);
    return true;
}

QWidget* sheetParent(const QWidget* sheet)
{
    for (const SheetRegistry::Entry& entry : SheetRegistry::shared().entries) {
        if (entry.sheetAddress == sheet)
            return entry.host;
    }
    return nullptr;
}

QList<QWidget*> attachedSheets(const QWidget* host)
{
    QList<QWidget*> sheets;
    for (const SheetRegistry::Entry& entry : SheetRegistry::shared().entries) {
        // The host is compared by address alone, and entries whose sheet is already destroyed are
        // left out.
        if (entry.hostAddress == host && entry.sheet)
            sheets << entry.sheet.data();
    }
    return sheets;
}

} // namespace WindowSheets
