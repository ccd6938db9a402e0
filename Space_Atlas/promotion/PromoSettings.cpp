/*
 * Works out a set of promotion addresses in one pass and keeps them in a single process-wide
 * record that the address getters read. LoadSpaceAtlasData has to run first; until then the
 * getters answer with empty texts or nullopt instead of failing. Two addresses are kept as text
 * and parsed on each request, while the others are stored as the optional URLs their sources
 * returned.
 */
#include "Space_Atlas/promotion/PromoSettings.h"

#include "Space_Atlas/promotion/ObjcLinkManager.h"
#include "Space_Atlas/promotion/PromoBuildSettings.h"
#include "Space_Atlas/promotion/PromoLink.h"
#include "Space_Atlas/promotion/VCGLink.h"

namespace {

struct Values {
    QString storePage;
    QString moreProducts;
    std::optional<QUrl> toolsFeed;
    std::optional<QUrl> serverPromoDirectory;
    std::optional<QUrl> newsFeed;
    std::optional<QUrl> product;
};

// The function-local static is built on the first call, so the record exists however early it is
// asked for.
Values& values()
{
    static Values stored;
    return stored;
}

} // namespace

void PromoSettings::LoadSpaceAtlasData()
{
    Values& v = values();
    v.storePage = PromoBuildSettings::storePageAddress();
    v.moreProducts = ObjcLinkManager::strForLinkType(VCGLink::downloads);
    const PromoLink tools(PromoLinkType::tools, PromoLinkSource::pro, std::nullopt);
    // One PromoLink yields both the feed and the server directory, so the two describe the same
    // link.
    v.toolsFeed = tools.url();
    v.serverPromoDirectory = tools.serverDirectory();
    v.newsFeed = PromoLink::getNewsLink();
    v.product = VCGLink(VCGLink::productPage).url();
}

QString PromoSettings::getLinkToAppPageInAppStore()
{
    return values().storePage;
}

std::optional<QUrl> PromoSettings::getRateTheAppLink()
{
    // An empty or relative page address becomes nullopt here, not an invalid QUrl.
    return VCGLink::parseUrl(values().storePage);
}

QString PromoSettings::getRateTheAppButtonName()
{
    return QStringLiteral("Rate the App");
}

std::optional<QUrl> PromoSettings::getMoreProductsLink()
{
    return VCGLink::parseUrl(values().moreProducts);
}

std::optional<QUrl> PromoSettings::getGearloftXMLWebURL()
{
    return values().toolsFeed;
}

std::optional<QUrl> PromoSettings::getServerPromoDirectory()
{
    return values().serverPromoDirectory;
}

std::optional<QUrl> PromoSettings::getNewsXMLWebURL()
{
    return values().newsFeed;
}

std::optional<QUrl> PromoSettings::getTwinfoldExpertProductURLonVelmora()
{
    return values().product;
}
