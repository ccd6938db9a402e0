/*
 * Decides which drags the drop area takes and reduces a drop to the folders worth scanning. Enter
 * and move events only test for URLs and a permitted action; the drop picks the action again,
 * filters the URLs against the file system and passes the result to the delegate.
 */
#include "Space_Atlas/scanning/FilesDraggableView.h"

#include "Space_Atlas/scanning/FilesDraggableViewDelegate.h"
#include "foundation/gui/FinderReveal.h"
#include "platform/LocalPath.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include <sys/stat.h>

namespace {

// Copy or link, whichever the source offers; never a move.
bool chooseSafeAction(QDropEvent* event)
{
    const Qt::DropActions offered = event->possibleActions();
    if (offered & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else if (offered & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else
        return false;
    // Callers then use accept(), which keeps the action set here; acceptProposedAction() would
    // restore the source's proposal, possibly a move.
    return true;
}

} // namespace

FilesDraggableView::FilesDraggableView(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

bool FilesDraggableView::isPackagePath(const QByteArray& path)
{
    return FinderReveal::isFilePackageAtPath(path);
}

QList<QUrl> FilesDraggableView::droppableFolders(const QList<QUrl>& urls)
{
    QList<QUrl> folders;
    for (const QUrl& url : urls) {
        const QByteArray path = LocalPath::fromUrl(url);
        // stat follows symbolic links, so a link to a folder counts as a folder. Dropping a
        // folder, a text file and "Name.app" yields just the first.
        struct stat info { };
        if (path.isEmpty() || ::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;
        if (!isPackagePath(path))
            folders.append(url);
    }
    return folders;
}

bool FilesDraggableView::performDragOperation(const QMimeData& data)
{
    if (!data.hasUrls())
        return false;
    // The shared pointer keeps the delegate alive during the call.
    const std::shared_ptr<FilesDraggableViewDelegate> receiver = delegate();
    if (!receiver)
        return true;
    receiver->filesDraggableView(*this, droppableFolders(data.urls()));
    return true;
}

void FilesDraggableView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && chooseSafeAction(event))
        event->accept();
    else
        event->ignore();
}

void FilesDraggableView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls() && chooseSafeAction(event))
        event->accept();
    else
        event->ignore();
}

void FilesDraggableView::dropEvent(QDropEvent* event)
{
    // The action is settled first, so a move-only drop is refused before the delegate hears of it.
    if (!chooseSafeAction(event) || !performDragOperation(*event->mimeData())) {
        event->ignore();
        return;
    }
    event->accept();
}
