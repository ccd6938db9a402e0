/*
 * Forwards callbacks from the news manager and the tools window to the PromoManager; presenting
 * the tools window marks the catalogue as read, and the downloader is looked up at each request.
 */
#include "Space_Atlas/promotion/PromoManagerDelegates.h"

#include "Space_Atlas/promotion/PromoManager.h"

bool PromoManagerDelegates::canNewsBeAutoShown(AbstractNewsManager& manager)
{
    return m_manager.canNewsBeAutoShown(manager);
}

void PromoManagerDelegates::toolsDialogWCWasPreseted(GearloftDialogWC&)
{
    m_manager.markCleanUpToolsAsReaded();
}

HTMLDownloader* PromoManagerDelegates::toolsDialogWCDownloader(GearloftDialogWC&)
{
    return &m_manager.getGearloftDownloader();
}
