#include "Space_Atlas/controls/VLPathControl.h"

VLPathControl::VLPathControl(QWidget* parent)
    : PathControl(parent)
{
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
