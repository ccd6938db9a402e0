/*
 * Composes feed addresses from three parts: the source picks the folder, the type picks the file
 * stem, and an optional sub-ID is appended to the news file names. The address is built as text
 * first and parsed afterwards by VCGLink::parseUrl, so the URL forms can be empty where the text
 * forms still return something. getNewsLink applies this to the running application, and
 * PromoLinks enumerates the combinations.
 */
#include "Space_Atlas/promotion/PromoLink.h"

#include "Space_Atlas/promotion/BundleSubIDManager.h"
#include "Space_Atlas/promotion/PromoBuildSettings.h"
#include "Space_Atlas/promotion/SuiteManager.h"
#include "Space_Atlas/promotion/VCGLink.h"

PromoLink::PromoLink(PromoLinkType type, PromoLinkSource source, std::optional<QString> subBundleID)
    : m_type(type)
    , m_source(source)
    , m_subBundleID(std::move(subBundleID))
{
}

QString PromoLink::serverDirectoryString() const
{
    const QString folder = m_source == PromoLinkSource::site
        ? QStringLiteral("/pro-support/v3/space-atlas/")
        : QStringLiteral("/pro-support/v3/space-atlas-pro/");
    // Without a download host the base is empty and only the path is left.
    return PromoBuildSettings::downloadServerBase() + folder;
}

std::optional<QUrl> PromoLink::serverDirectory() const
{
    return VCGLink::parseUrl(serverDirectoryString());
}

QString PromoLink::fileName() const
{
    QString stem;
    switch (m_type) {
    case PromoLinkType::tools:
        // Returns before the sub-ID is looked at, so the tools file has the same name for every
        // distribution.
        return QStringLiteral("tools.xml");
    case PromoLinkType::news:
        stem = QStringLiteral("news3Pro");
        break;
    case PromoLinkType::suiteNews:
        stem = QStringLiteral("QBnews3Pro");
        break;
    }
    if (!m_subBundleID)
        return stem + QStringLiteral(".xml");
    // For example, news with the sub-ID "reseller1" gives "news3Pro_reseller1.xml".
    return stem + QLatin1Char('_') + *m_subBundleID + QStringLiteral(".xml");
}

QString PromoLink::urlString() const
{
    return serverDirectoryString() + fileName();
}

std::optional<QUrl> PromoLink::url() const
{
    return VCGLink::parseUrl(urlString());
}

QString PromoLink::description() const
{
    const char* type = m_type == PromoLinkType::tools ? "tools"
        : m_type == PromoLinkType::news               ? "news"
                                                      : "suiteNews";
    const char* source = m_source == PromoLinkSource::site ? "site" : "pro";
    // One call with all three arguments fills the placeholders in a single pass, so a "%1" inside
    // a sub-ID is not replaced again.
    return QStringLiteral("PromoLink type: %1, source: %2, subBundleID: %3")
        .arg(QLatin1String(type), QLatin1String(source), m_subBundleID.value_or(QStringLiteral("none")));
}

std::optional<QUrl> PromoLink::getNewsLink()
{
    const PromoLinkType type = SuiteManager::isTidySuite() ? PromoLinkType::suiteNews : PromoLinkType::news;
    // The pro folder is used whatever the build's edition.
    return PromoLink(type, PromoLinkSource::pro, BundleSubIDManager::currentSubId()).url();
}

namespace {

std::vector<std::shared_ptr<DescriptiveTreeItem>> allPromoLinks()
{
    std::vector<std::shared_ptr<DescriptiveTreeItem>> links;
    // Two sources, three types and two sub-ID choices give 12 links. The two tools links of a
    // source share one address and differ only in their description.
    for (PromoLinkSource source : { PromoLinkSource::site, PromoLinkSource::pro }) {
        for (PromoLinkType type : { PromoLinkType::tools, PromoLinkType::news, PromoLinkType::suiteNews }) {
            links.push_back(std::make_shared<PromoLink>(type, source, std::nullopt));
            links.push_back(std::make_shared<PromoLink>(type, source, PromoBuildSettings::resellerSubId()));
        }
    }
    return links;
}

} // namespace

PromoLinks::PromoLinks()
    : DescriptiveTreeItemImp(QStringLiteral("Space Atlas Promo links"), allPromoLinks())
{
}
