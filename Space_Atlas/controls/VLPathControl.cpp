/*
 * Installs its own cell type, refuses focus, and forwards both update calls to the base class with
 * the last argument true.
 */
#include "Space_Atlas/controls/VLPathControl.h"

#include "Space_Atlas/controls/PathControlCell.h"

VLPathControl::VLPathControl(QWidget* parent)
    : PathControl(parent)
{
    setPathCell(std::make_shared<PathControlCell>());
    setFocusPolicy(Qt::NoFocus);
}

void VLPathControl::updateWithUrl(const QUrl& url)
{
    updateCellsWithUrl(url, true);
}

void VLPathControl::updateWithUrl(const QUrl& url, const QUrl& baseUrl)
{
    updateCellsWithUrl(url, baseUrl, true);
}
