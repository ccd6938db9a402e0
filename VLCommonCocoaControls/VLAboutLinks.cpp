/*
 * Derives the address and the description of an about-window link from its case and its optional
 * source. urlString() is the base: url() parses its result and adds checks, while description()
 * runs a parallel switch for readable text. The source matters only for the products and home
 * pages; the other cases ignore it.
 */
#include "VLCommonCocoaControls/VLAboutLinks.h"

QList<VLAboutLinks> VLAboutLinks::allCases()
{
    QList<VLAboutLinks> links;
    for (const VLAboutLinkSource source : AboutLinkSource::allCases())
        links.append(VLAboutLinks(Case::downloads, source));
    links.append(VLAboutLinks(Case::credits));
    for (const VLAboutLinkSource source : AboutLinkSource::allCases())
        links.append(VLAboutLinks(Case::velmora, source));
    for (const Case linkCase :
        { Case::facebook, Case::youtube, Case::twitter, Case::termsConditions, Case::privacyPolicy })
        links.append(VLAboutLinks(linkCase));
    return links;
}

QString VLAboutLinks::siteAddress()
{
    // The compiler joins the two adjacent literals, so the macro must expand to a string literal
    // and not to a variable. Callers append paths that begin with a slash.
    return QStringLiteral("https://" SPACE_ATLAS_SITE_HOST);
}

QString VLAboutLinks::urlString() const
{
    // For the products page with source vcg the result ends in
    // "/downloads?utm_source=VCG_4&utm_medium=from_app". Without a source the parameter stays in
    // the address with an empty value.
    const QString utm = m_source ? AboutLinkSource::utmSource(*m_source) : QString();
    switch (m_case) {
    case Case::downloads:
        return siteAddress() + QStringLiteral("/downloads?utm_source=") + utm
            + QStringLiteral("&utm_medium=from_app");
    case Case::velmora:
        return siteAddress() + QStringLiteral("?utm_source=") + utm + QStringLiteral("&utm_medium=from_app");
    case Case::credits:
        return siteAddress() + QStringLiteral("/products/credits");
    case Case::facebook:
        return QStringLiteral("https://www.facebook.com/velmorasoftware");
    case Case::youtube:
        return QStringLiteral("https://www.youtube.com/@velmorasoftware");
    case Case::twitter:
        return QStringLiteral("https://twitter.com/velmorasoftware");
    case Case::termsConditions:
        return siteAddress() + QStringLiteral("/terms-conditions");
    case Case::privacyPolicy:
        return siteAddress() + QStringLiteral("/privacy-policy");
    }
    return {};
}

std::optional<QUrl> VLAboutLinks::url() const
{
    const QUrl url(urlString(), QUrl::StrictMode);
    // Asking for a host is stricter than validity alone, since QUrl also accepts relative text
    // that names no site.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString VLAboutLinks::description() const
{
    // This is the short name and not the tracking text: for haltwick it gives "Haltw", where the
    // address carries "Haltwick_Mend".
    const QString app = m_source ? AboutLinkSource::shortName(*m_source) : QString();
    switch (m_case) {
    case Case::downloads:
        return QStringLiteral("Press 'Velmora Products' btn (in ") + app + QStringLiteral(" app)");
    case Case::velmora:
        return QStringLiteral("It opens Velmora main page (in ") + app + QStringLiteral(" app)");
    case Case::credits:
        return QStringLiteral("Press 'Credits' btn");
    case Case::facebook:
        return QStringLiteral("Click Facebook icon");
    case Case::youtube:
        return QStringLiteral("Click YouTube icon");
    case Case::twitter:
        return QStringLiteral("Click Twitter icon");
    case Case::termsConditions:
        return QStringLiteral("Terms & Conditions link");
    case Case::privacyPolicy:
        return QStringLiteral("Privacy Policy link");
    }
    return {};
}
