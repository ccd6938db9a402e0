#include "Space_Atlas/app/MainWindowItemCommands.h"

#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "foundation/FinderReveal.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace {

QStringList pathsOf(RadialController& diagram, const std::vector<SectorItem>& items)
{
    QStringList paths;
    for (const SectorItem& item : items) {
        const QString path = diagram.commands().getFullPathForObject(item);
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
    const QStringList paths = pathsOf(*diagram, items);
    // After the current event, so a menu closes first.
    QTimer::singleShot(0, [paths] {
        for (const QString& path : paths)
            FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(path));
    });
}

void MainWindowItemCommands::openItemInfoInFinder(const std::vector<SectorItem>& items)
{
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return;
    QList<QUrl> urls;
    for (const QString& path : pathsOf(*diagram, items))
        urls << QUrl::fromLocalFile(path);
    FinderReveal::showItemProperties(urls);
}

void MainWindowItemCommands::openQuickLookInFinder(const SectorItem& item)
{
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return;
    std::vector<ItemRef> items;
    QStringList paths;
    if (const ItemRef& tree = item.item()) {
        // An item for space without a path of its own shows its folder.
        const bool space = tree->isUnscanned() || tree->isInaccessible() || tree->isPurgeable();
        if (!space)
            items.push_back(tree);
        else if (FolderSystemItem* parent = tree->getParent())
            items.push_back(parent->ref());
    } else if (item.marker() == SectorMarker::Occupied || item.marker() == SectorMarker::Free || item.row()) {
        const QString path = diagram->commands().getFullPathForObject(item);
        if (!path.isEmpty())
            paths << path;
    }
    if (items.empty() && paths.isEmpty())
        return;
    QuickLookController& quickLook = QuickLookController::sharedQuickLookController();
    quickLook.setFileItems(items, paths);
    if (QuickLookController::isVisible())
        quickLook.closePreviewPanel();
    else
        quickLook.showPreviewPanel();
}
