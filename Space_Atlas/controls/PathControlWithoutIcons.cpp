/*
 * Shows a path as titles only. setUrl() lets the base class build components with icons and then
 * clears those, while the update operations build components that have no icons from the start.
 */
#include "Space_Atlas/controls/PathControlWithoutIcons.h"

#include "Space_Atlas/controls/PathCellWithCustomSpacing.h"

PathControlWithoutIcons::PathControlWithoutIcons(QWidget* parent)
    : PathControl(parent)
{
    setPathCell(std::make_shared<PathCellWithCustomSpacing>());
}

void PathControlWithoutIcons::setUrl(const QUrl& url)
{
    PathControl::setUrl(url);
    for (const PathComponentCellPtr& cell : pathComponentCells())
        cell->setImage(QIcon());
    update();
}

void PathControlWithoutIcons::updateWithUrl(const QUrl& url)
{
    updateCellsWithUrl(url, false);
}

void PathControlWithoutIcons::updateWithUrl(const QUrl& url, const QUrl& baseUrl)
{
    updateCellsWithUrl(url, baseUrl, false);
}
