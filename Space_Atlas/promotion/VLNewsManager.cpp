#include "Space_Atlas/promotion/VLNewsManager.h"

#include "Space_Atlas/promotion/NewsDialogWC.h"

#include <QWidget>

VLNewsManager::VLNewsManager(
    QString groupBundleId, std::optional<QUrl> xmlUrl, int newsType, QString subID, bool blockSuperNews)
    : m_groupBundleId(std::move(groupBundleId))
    , m_xmlUrl(std::move(xmlUrl))
    , m_newsType(newsType)
    , m_subID(std::move(subID))
    , m_blockSuperNews(blockSuperNews)
{
}

void VLNewsManager::showAutomatically()
{
    auto listener = delegate();
    if (!listener || !listener->canNewsBeAutoShown(*this))
        return;
    showWindowAutomatically();
    listener->newsWereShown(*this);
}

void VLNewsManager::showWindowAutomatically()
{
    NewsDialogWC::sharedController().showWindow();
}

void VLNewsManager::showAtPosition(QPoint position, QPointF anchor)
{
    QWidget* window = NewsDialogWC::sharedController().window();
    // The anchor is the window's point, in fractions of its size, placed at `position`.
    window->move(
        position - QPoint(qRound(anchor.x() * window->width()), qRound(anchor.y() * window->height())));
    NewsDialogWC::sharedController().showWindow();
}
