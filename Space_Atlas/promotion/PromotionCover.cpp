/*
 * Passes news requests on to the news manager that PromoManager holds. The manager is fetched anew
 * on each request and may be null, in which case the request is dropped silently. Hiding bypasses
 * it and goes straight to the two shared dialog controllers.
 */
#include "Space_Atlas/promotion/PromotionCover.h"

#include "Space_Atlas/promotion/AbstractNewsManager.h"
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/promotion/NewsDialogWC.h"
#include "Space_Atlas/promotion/PromoManager.h"

PromotionCover::PromotionCover()
{
    PromoManager::getInstance();
}

PromotionCover& PromotionCover::shared()
{
    static PromotionCover* cover = new PromotionCover; // lives for the rest of the run
    return *cover;
}

void PromotionCover::showNewsWindow()
{
    if (AbstractNewsManager* news = PromoManager::getInstance().newsManager())
        news->showWindowAutomatically();
}

void PromotionCover::onGoodMomentToAutoShowNews()
{
    AbstractNewsManager* news = PromoManager::getInstance().newsManager();
    // Freshness has to be tested here: VLNewsManager::showAutomatically asks its delegate but does
    // not look at whether the news were shown before.
    if (news && news->hasFreshNews())
        news->showAutomatically();
}

void PromotionCover::showNewsAtPosition(QPoint position, QPointF anchor)
{
    if (AbstractNewsManager* news = PromoManager::getInstance().newsManager())
        news->showAtPosition(position, anchor);
}

void PromotionCover::hideWindows()
{
    NewsDialogWC::sharedController().hideItself();
    GearloftDialogWC::sharedController().hideItself();
}
