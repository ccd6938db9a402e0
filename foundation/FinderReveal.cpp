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

constexpr int fileManagerTimeoutMs = 5000;

// Asks the file manager for `method` with one file URI; runs `fallback` when no file
// manager answers.
void callFileManager(const QString& method, const QUrl& item, std::function<void()> fallback)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        fallback();
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        method);
    message << QStringList { item.toString(QUrl::FullyEncoded) } << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, fileManagerTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [fallback = std::move(fallback)](QDBusPendingCallWatcher* finished) {
            if (finished->isError())
                fallback();
            finished->deleteLater();
        });
}

} // namespace

bool isFilePackageAtPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    return PackageNames::hasPackageSuffix(QFile::encodeName(PathText::lastPathComponent(path)).toStdString());
}

void revealInFinderColumnWindow(const QUrl& fileURL)
{
    if (!fileURL.isLocalFile())
        return;
    const QString path = fileURL.toLocalFile();
    const QUrl item = QUrl::fromLocalFile(path);
    if (QFileInfo(path).isDir() && !isFilePackageAtPath(path)) {
        callFileManager(QStringLiteral("ShowFolders"), item, [item] { QDesktopServices::openUrl(item); });
        return;
    }
    const QUrl parent = QUrl::fromLocalFile(PathText::stringByDeletingLastPathComponent(path));
    callFileManager(QStringLiteral("ShowItems"), item, [parent] { QDesktopServices::openUrl(parent); });
}

} // namespace FinderReveal
