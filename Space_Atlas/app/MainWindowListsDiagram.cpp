/*
 * Carries what a browsing list or the overview asks for to the diagram, the scan commands, the
 * file manager or the preview panel. The diagram and the scan commands are held weakly and locked
 * for each call, so requests to them do nothing once they are gone. File manager and preview
 * requests use static helpers and work without the diagram. Selections carry the adapter's fixed
 * source with them.
 */
#include "Space_Atlas/app/MainWindowListsDiagram.h"

#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/app/MainWindowItemCommands.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "foundation/gui/FinderReveal.h"
#include "platform/LocalPath.h"

#include <QUrl>

MainWindowListsDiagram::MainWindowListsDiagram(std::weak_ptr<RadialController> diagram,
    std::weak_ptr<DiagramScanCommands> commands, QWidget* volumeList, RadialController::ListSource source)
    : m_diagram(std::move(diagram))
    , m_commands(std::move(commands))
    , m_volumeList(volumeList)
    , m_source(source)
{
}

void MainWindowListsDiagram::selectItems(const std::vector<ItemRef>& items)
{
    // The source goes along with the items, so the diagram can tell which list a selection came
    // from.
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->selectItems(items, m_source);
}

void MainWindowListsDiagram::setHiliteOnRadial(const ItemRef& item)
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->setHiliteOnRadial(item);
}

void MainWindowListsDiagram::openFileItemsInFinder(const QByteArrayList& paths)
{
    // Runs at once, unlike the diagram's command of the same name, which waits for the event loop.
    // An empty list does nothing.
    for (const QByteArray& path : paths)
        FinderReveal::revealInFinderColumnWindow(LocalPath::url(path));
}

void MainWindowListsDiagram::openItemInfoInFinder(const QByteArrayList& paths)
{
    MainWindowItemCommands::showItemProperties(paths);
}

void MainWindowListsDiagram::openQuickLookInFinder(const ItemRef& item, const QByteArray& path)
{
    // The item wins if both are given; the path is used only without one. With neither, the panel
    // is left alone. Passing true lets a repeated request close an open panel.
    if (item)
        MainWindowItemCommands::showQuickLook({ item }, {}, true);
    else if (!path.isEmpty())
        MainWindowItemCommands::showQuickLook({}, { path }, true);
}

void MainWindowListsDiagram::startDrillInAnimation(FolderSystemItem* folder)
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->startDrillInAnimation(folder);
}

void MainWindowListsDiagram::openQuickLookInFinderIfVisible(const ItemRef& item)
{
    // Follows the selection in a panel that is already open. Passing false keeps it from closing
    // at each new selection, and the visibility test keeps a selection from opening it.
    if (item && QuickLookController::isVisible())
        MainWindowItemCommands::showQuickLook({ item }, {}, false);
}

bool MainWindowListsDiagram::isSelectedScanningRoot() const
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram && diagram->isSelectedScanningRoot();
}

void MainWindowListsDiagram::moveFocusToMenu()
{
    // The guarded pointer turns null when the widget is deleted, so a late Tab does nothing.
    if (m_volumeList)
        m_volumeList->setFocus(Qt::TabFocusReason);
}

void MainWindowListsDiagram::startScanFolder(const QByteArray& path)
{
    if (const std::shared_ptr<DiagramScanCommands> commands = m_commands.lock())
        commands->startScanFolder(path);
}

void MainWindowListsDiagram::onPathComponentPressedWithUrl(const QUrl& url)
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->onPathComponentPressedWithUrl(url);
}

void MainWindowListsDiagram::rightPanelStartScanSelectedItem()
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->rightPanelStartScanSelectedItem();
}
