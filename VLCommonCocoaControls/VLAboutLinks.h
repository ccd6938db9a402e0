#pragma once

#include "VLCommonCocoaControls/VLAboutLinkSource.h"
#include "foundation/gui/DescribedLink.h"

#include <QList>

#include <optional>

// Every address the about window opens, as described links: the products page and the home
// page tracked per application, the credits page, the three social pages and the two legal
// pages.
class VLAboutLinks : public DescribedLink {
public:
    enum class Case {
        downloads,
        velmora,
        credits,
        facebook,
        youtube,
        twitter,
        termsConditions,
        privacyPolicy
    };

    VLAboutLinks(Case linkCase, std::optional<VLAboutLinkSource> source = std::nullopt)
        : m_case(linkCase)
        , m_source(source)
    {
    }

    // The eighteen links: six products pages, credits, six home pages, then the rest.
    static QList<VLAboutLinks> allCases();
    // The maker's web site, without a trailing slash.
    static QString siteAddress();

    Case linkCase() const { return m_case; }
    std::optional<VLAboutLinkSource> source() const { return m_source; }
    QString urlString() const;
    // None when the address does not parse.
    std::optional<QUrl> url() const override;
    QString description() const override;
    QString linkDescription() const { return description(); }

private:
    Case m_case;
    std::optional<VLAboutLinkSource> m_source;
};
