/*
 * Turns local URLs into asynchronous file manager calls, each paired with a fallback for a missing
 * bus or a failed call. The public functions that show something drop URLs that are not local,
 * rebuild the others through LocalPath and end in callFileManager(); the reveal functions first
 * look at the item on disk to choose between opening and selecting. The only shared state is the
 * properties fallback, which is set separately and looked up when a call fails.
 */
#include "foundation/gui/FinderReveal.h"

#include "foundation/PackageNames.h"
#include "platform/LocalPath.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace FinderReveal {

namespace {

constexpr int fileManagerTimeoutMs = 5000;

// Asks the file manager for `method` with file URIs; runs `fallback` when no file manager
// answers.
void callFileManager(const QString& method, const QList<QUrl>& items, std::function<void()> fallback)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus the fallback runs before this function returns; after a failed call it runs
    // later, from the event loop.
    if (!bus.isConnected()) {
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
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, fileManagerTimeoutMs));
    // The watcher has no parent, so the handler must release it, and by deleteLater() because its
    // own signal is still being delivered. The fallback is moved into the handler because this
    // function has returned by then. A reply slower than the timeout also arrives here as an
    // error.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [fallback = std::move(fallback)](QDBusPendingCallWatcher* finished) {
            if (finished->isError())
                fallback();
            finished->deleteLater();
        });
}

void callFileManager(const QString& method, const QUrl& item, std::function<void()> fallback)
{
    callFileManager(method, QList<QUrl> { item }, std::move(fallback));
}

std::function<void(const QUrl&)>& itemPropertiesFallback()
{
    // Created on first use and returned by reference, so the setter assigns the same object that a
    // failed request reads.
    static std::function<void(const QUrl&)> fallback;
    return fallback;
}

bool isFolder(const QByteArray& path)
{
    struct stat info { };
    // stat() follows links, so a link to a folder counts as a folder; a missing item or a failed
    // call gives false.
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isPackage(const QByteArray& path)
{
    return isFolder(path) && PackageNames::hasPackageSuffix(LocalPath::fileName(path).toStdString());
}

bool isOpenableFolder(const QByteArray& path)
{
    return isFolder(path) && !isPackage(path) && ::access(path.constData(), R_OK) == 0;
}

} // namespace

bool isFilePackageAtPath(const QByteArray& path)
{
    return isPackage(path);
}

// The URLs are taken apart into the path's bytes and made again from them, never through text,
// so a name that is not valid UTF-8 reaches the file manager as it is on disk.
void revealInFinderColumnWindow(const QUrl& fileURL)
{
    if (!fileURL.isLocalFile())
        return;
    const QByteArray path = LocalPath::fromUrl(fileURL);
    const QUrl item = LocalPath::url(path);
    if (isFolder(path) && !isPackage(path)) {
        // The lambda copies the URL because it may run after this function has returned.
        callFileManager(QStringLiteral("ShowFolders"), item, [item] { QDesktopServices::openUrl(item); });
        return;
    }
    const QUrl parent = LocalPath::url(LocalPath::folderOf(path));
    callFileManager(QStringLiteral("ShowItems"), item, [parent] { QDesktopServices::openUrl(parent); });
}

void revealInFinderUrls(const QList<QUrl>& fileURLs)
{
    QList<QUrl> selection;
    QList<QUrl> folders;
    for (const QUrl& url : fileURLs) {
        if (!url.isLocalFile())
            continue;
        const QByteArray path = LocalPath::fromUrl(url);
        const QUrl item = LocalPath::url(path);
        if (isOpenableFolder(path))
            folders << item;
        else if (!selection.contains(item))
            selection << item;
    }
    if (!selection.isEmpty()) {
        // The fallback can open only one folder: for /a/x and /b/y the file manager is asked to
        // select both, but without it only /a opens.
        const QUrl parent = LocalPath::url(LocalPath::folderOf(LocalPath::fromUrl(selection.first())));
        callFileManager(QStringLiteral("ShowItems"), selection, [parent] { QDesktopServices::openUrl(parent); });
    }
    // These passed isOpenableFolder(), so they take the ShowFolders branch unless the disk changed
    // in between.
    for (const QUrl& folder : folders)
        revealInFinderColumnWindow(folder);
}

void openFolderInFileManager(const QUrl& folderURL)
{
    if (!folderURL.isLocalFile())
        return;
    const QUrl folder = LocalPath::url(LocalPath::fromUrl(folderURL));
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
            items << LocalPath::url(LocalPath::fromUrl(url));
    }
    if (items.isEmpty())
        return;
    callFileManager(QStringLiteral("ShowItemProperties"), items, [first = items.first()] {
        // Looked up at the time of failure, so a fallback set after the request was sent is still
        // used; an unset one is skipped, since calling an empty std::function throws.
        if (const std::function<void(const QUrl&)>& fallback = itemPropertiesFallback())
            fallback(first);
    });
}

void setItemPropertiesFallback(std::function<void(const QUrl& fileURL)> fallback)
{
    itemPropertiesFallback() = std::move(fallback);
}

} // namespace FinderReveal
