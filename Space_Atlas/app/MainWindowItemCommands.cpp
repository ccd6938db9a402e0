/*
 * Turns the diagram's sectors into paths or tree items and hands them to the file manager or the
 * Quick Look panel. The diagram controller is needed only to find a sector's path, and a command
 * that comes after it is gone does nothing. The static methods take paths and tree items directly,
 * so callers without a diagram can use them.
 */
#include "Space_Atlas/app/MainWindowItemCommands.h"

#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "foundation/gui/FinderReveal.h"
#include "platform/LocalPath.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace {

QByteArrayList pathsOf(RadialController& diagram, const std::vector<SectorItem>& items)
{
    QByteArrayList paths;
    for (const SectorItem& item : items) {
        const QByteArray path = diagram.getFullPathForObject(item);
        // Sectors without a path are left out, so the result can be shorter than the input and its
        // positions needn't match: three sectors, one without a path, give two paths.
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

} // namespace

MainWindowItemCommands::MainWindowItemCommands(std::weak_ptr<RadialController> diagram)
    : m_diagram(std::move(diagram))
{
}

void MainWindowItemCommands::openFileItemsInFinder(const std::vector<SectorItem>& items)
{
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return;
    // Paths are worked out now and copied into the timer's function, which then needs neither the
    // diagram nor the sectors when it runs.
    const QByteArrayList paths = pathsOf(*diagram, items);
    // After the current event, so a menu closes first.
    QTimer::singleShot(0, [paths] {
        for (const QByteArray& path : paths)
            FinderReveal::revealInFinderColumnWindow(LocalPath::url(path));
    });
}

void MainWindowItemCommands::openItemInfoInFinder(const std::vector<SectorItem>& items)
{
    if (const auto diagram = m_diagram.lock())
        showItemProperties(pathsOf(*diagram, items));
}

void MainWindowItemCommands::showItemProperties(const QByteArrayList& paths)
{
    QList<QUrl> urls;
    for (const QByteArray& path : paths)
        urls << LocalPath::url(path);
    FinderReveal::showItemProperties(urls);
}

void MainWindowItemCommands::openQuickLookInFinder(const SectorItem& item)
{
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return;
    std::vector<ItemRef> items;
    QByteArrayList paths;
    // A tree item is preferred. A path is looked up only for an occupied or free sector or one
    // with a row; for other sectors both lists stay empty and showQuickLook returns without
    // touching the panel.
    if (const ItemRef& tree = item.item()) {
        items.push_back(tree);
    } else if (item.marker() == SectorMarker::Occupied || item.marker() == SectorMarker::Free || item.row()) {
        const QByteArray path = diagram->getFullPathForObject(item);
        if (!path.isEmpty())
            paths << path;
    }
    showQuickLook(std::move(items), paths, true);
}

void MainWindowItemCommands::showQuickLook(std::vector<ItemRef> items, const QByteArrayList& paths, bool mayClose)
{
    std::vector<ItemRef> shown;
    for (const ItemRef& item : items) {
        if (!item)
            continue;
        // Such an entry is replaced by its parent folder, or dropped if it has no parent. A plain
        // file and purgeable space in folder A give the file, then A; repeats aren't removed, so
        // two such entries in A list it twice.
        const bool space = item->isUnscanned() || item->isInaccessible() || item->isPurgeable();
        if (!space)
            shown.push_back(item);
        else if (FolderSystemItem* parent = item->getParent())
            shown.push_back(parent->ref());
    }
    if (shown.empty() && paths.isEmpty())
        return;
    QuickLookController& quickLook = QuickLookController::sharedQuickLookController();
    quickLook.setFileItems(shown, paths);
    // The items are set before this test, so an open panel gets the new ones even when it is about
    // to close. With mayClose false it stays open and is shown again.
    if (QuickLookController::isVisible() && mayClose)
        quickLook.closePreviewPanel();
    else
        quickLook.showPreviewPanel();
}
