/*
 * Shows files and folders in the desktop's file manager over the D-Bus session bus, with a
 * fallback for each request. The public functions keep local URLs only, choose the method by the
 * kind of item and pass it to callFileManager. That call doesn't wait for the answer, so the
 * fallback may run later, from the event loop.
 */
#include "foundation/FinderReveal.h"

#include "foundation/PackageNames.h"
#include "foundation/PathText.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace FinderReveal {

namespace {

// Also the longest wait before the fallback runs when a file manager accepts the call but stays
// silent.
constexpr int fileManagerTimeoutMs = 5000;

// Asks the file manager for `method` with file URIs; runs `fallback` when no file manager
// answers.
void callFileManager(const QString& method, const QList<QUrl>& items, std::function<void()> fallback)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Without a bus the fallback runs at once, before the caller gets control back.
        fallback();
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        method);
    QStringList uris;
    for (const QUrl& item : items)
        uris << item.toString(QUrl::FullyEncoded);
    message << uris << QString();
    // The watcher has no parent and deletes itself after the reply. A timeout counts as an error
    // too, so it also leads to the fallback.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, fileManagerTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [fallback = std::move(fallback)](QDBusPendingCallWatcher* finished) {
            if (finished->isError())
                fallback();
            // Deferred, because the watcher is still emitting this signal.
            finished->deleteLater();
        });
}

void callFileManager(const QString& method, const QUrl& item, std::function<void()> fallback)
{
    callFileManager(method, QList<QUrl> { item }, std::move(fallback));
}

std::function<void(const QUrl&)>& itemPropertiesFallback()
{
    // One slot shared by setItemPropertiesFallback and showItemProperties; it stays empty until
    // set.
    static std::function<void(const QUrl&)> fallback;
    return fallback;
}

bool isOpenableFolder(const QString& path)
{
    const QFileInfo info(path);
    // A folder that can't be read counts as not openable, so revealInFinderUrls selects it in its
    // parent instead.
    return info.isDir() && !isFilePackageAtPath(path) && info.isReadable();
}

} // namespace

bool isFilePackageAtPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    // Only a directory gets this far; a plain file with a package suffix is not a package.
    return PackageNames::hasPackageSuffix(QFile::encodeName(PathText::lastPathComponent(path)).toStdString());
}

void revealInFinderColumnWindow(const QUrl& fileURL)
{
    if (!fileURL.isLocalFile())
        return;
    const QString path = fileURL.toLocalFile();
    // Rebuilding the URL from its path drops any query or fragment.
    const QUrl item = QUrl::fromLocalFile(path);
    if (QFileInfo(path).isDir() && !isFilePackageAtPath(path)) {
        callFileManager(QStringLiteral("ShowFolders"), item, [item] { QDesktopServices::openUrl(item); });
        return;
    }
    // A file or a package is selected within its parent, and the parent is also what the fallback
    // opens.
    const QUrl parent = QUrl::fromLocalFile(PathText::stringByDeletingLastPathComponent(path));
    callFileManager(QStringLiteral("ShowItems"), item, [parent] { QDesktopServices::openUrl(parent); });
}

// Splits the list in two: readable plain folders are opened one by one, and the rest are selected
// with a single request. For /a/x.txt twice and the folder /b, x.txt is sent once with ShowItems,
// then /b goes out with ShowFolders.
void revealInFinderUrls(const QList<QUrl>& fileURLs)
{
    QList<QUrl> selection;
    QList<QUrl> folders;
    for (const QUrl& url : fileURLs) {
        if (!url.isLocalFile())
            continue;
        const QUrl item = QUrl::fromLocalFile(url.toLocalFile());
        if (isOpenableFolder(item.toLocalFile()))
            folders << item;
        else if (!selection.contains(item))
            selection << item;
    }
    if (!selection.isEmpty()) {
        // The fallback opens the parent of the first item only, even when the selection spans
        // several folders.
        const QUrl parent
            = QUrl::fromLocalFile(PathText::stringByDeletingLastPathComponent(selection.first().toLocalFile()));
        callFileManager(QStringLiteral("ShowItems"), selection, [parent] { QDesktopServices::openUrl(parent); });
    }
    for (const QUrl& folder : folders)
        revealInFinderColumnWindow(folder);
}

void openFolderInFileManager(const QUrl& folderURL)
{
    if (!folderURL.isLocalFile())
        return;
    const QUrl folder = QUrl::fromLocalFile(folderURL.toLocalFile());
    callFileManager(QStringLiteral("ShowFolders"), folder, [folder] { QDesktopServices::openUrl(folder); });
}

void showItemProperties(const QUrl& fileURL)
{
    showItemProperties(QList<QUrl> { fileURL });
}

void showItemProperties(const QList<QUrl>& fileURLs)
{
    QList<QUrl> items;
    for (const QUrl& url : fileURLs) {
        if (url.isLocalFile())
            items << QUrl::fromLocalFile(url.toLocalFile());
    }
    if (items.isEmpty())
        return;
    // The fallback gets only the first item, and is looked up when the call fails, so one set in
    // the meantime is used. If none is set, nothing happens.
    callFileManager(QStringLiteral("ShowItemProperties"), items, [first = items.first()] {
        if (const std::function<void(const QUrl&)>& fallback = itemPropertiesFallback())
            fallback(first);
    });
}

void setItemPropertiesFallback(std::function<void(const QUrl& fileURL)> fallback)
{
    itemPropertiesFallback() = std::move(fallback);
}

} // namespace FinderReveal
