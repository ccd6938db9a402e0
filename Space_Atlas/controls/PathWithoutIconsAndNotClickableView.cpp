/*
 * Shows a path as titles without icons that do not react to the mouse. setUrl() and
 * updateItemsWithUrl() each fill the row and then have trimLeadingComponent() shorten it, judging
 * by the titles of the first two components. The mouse handlers bypass those of PathControl, so
 * clicks here do not emit pathItemClicked().
 */
#include "Space_Atlas/controls/PathWithoutIconsAndNotClickableView.h"

#include "Space_Atlas/controls/PathDisplayNames.h"
#include "Space_Atlas/controls/UnsmoothablePathCellWithCustomSpacing.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

const QStringList& PathWithoutIconsAndNotClickableView::standardHomeFolderNames()
{
    // The usual folders of a home folder, with the names Linux desktops give them as well.
    static const QStringList names { QStringLiteral("Home"), QStringLiteral("Movies"),
        QStringLiteral("Pictures"), QStringLiteral("Downloads"), QStringLiteral("Desktop"),
        QStringLiteral("Developer"), QStringLiteral("Documents"), QStringLiteral("Music"),
        QStringLiteral("Public"), QStringLiteral("Videos"), QStringLiteral("Templates") };
    return names;
}

PathWithoutIconsAndNotClickableView::PathWithoutIconsAndNotClickableView(QWidget* parent)
    : PathControl(parent)
{
    setPathCell(std::make_shared<UnsmoothablePathCellWithCustomSpacing>());
    setFocusPolicy(Qt::NoFocus);
}

void PathWithoutIconsAndNotClickableView::setUrl(const QUrl& url)
{
    PathControl::setUrl(url);
    removeItemImages();
    trimLeadingComponent();
}

void PathWithoutIconsAndNotClickableView::updateItemsWithUrl(const QUrl& url)
{
    const QString path = url.toLocalFile();
    QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    // The users' folder ends with a slash, so only paths below it match, not a folder whose name
    // merely begins the same way.
    if (path.startsWith(PathDisplayNames::usersFolder()) && !components.isEmpty()) {
        // Drop the users' folder itself, however deep it lies.
        const int usersDepth = static_cast<int>(PathDisplayNames::usersFolder().count(u'/')) - 1;
        components = components.mid(usersDepth);
    }
    std::vector<PathComponentCellPtr> cells;
    for (const QString& component : components) {
        // These components carry the raw folder name and no URL, and do not come from the path
        // cell's factory.
        auto cell = std::make_shared<PathComponentCell>();
        cell->setTitle(component);
        cells.push_back(std::move(cell));
    }
    setPathComponentCells(std::move(cells));
    trimLeadingComponent();
}

void PathWithoutIconsAndNotClickableView::trimLeadingComponent()
{
    std::vector<PathComponentCellPtr> cells = pathComponentCells();
    if (cells.size() < 2)
        return;
    // These refer to strings inside the components, so they must not be used once the first one is
    // erased.
    const QString& first = cells[0]->title();
    const QString& second = cells[1]->title();
    // With x as the home name, x, Documents, a becomes Documents, a, but x, Projects stays whole.
    // After another first title, only Applications causes the trim.
    const bool trim = first == PathDisplayNames::currentUserHomeName()
        ? standardHomeFolderNames().contains(second)
        : second == QLatin1String("Applications");
    if (!trim)
        return;
    cells.erase(cells.begin());
    setPathComponentCells(std::move(cells));
}

void PathWithoutIconsAndNotClickableView::removeItemImages()
{
    for (const PathComponentCellPtr& cell : pathComponentCells())
        cell->setImage(QIcon());
    update();
    trimLeadingComponent();
}

void PathWithoutIconsAndNotClickableView::mousePressEvent(QMouseEvent* event)
{
    // An ignored event goes on to the parent widget, which can then handle the click itself.
    event->ignore();
}

void PathWithoutIconsAndNotClickableView::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void PathWithoutIconsAndNotClickableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}

void PathWithoutIconsAndNotClickableView::contextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}
