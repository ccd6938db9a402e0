#pragma once

#include "foundation/gui/DescribedLink.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The help and site pages the user can open, each an address on the maker's web site
// with a note of where it is used. Callers name them by their raw values.
class VCGLink : public DescribedLink {
public:
    enum Case : int {
        siteHome = 0,
        purgeableHowTo = 1,
        fullDiskAccessHelp = 2,
        helpPage = 4,
        downloads = 5,
        productPage = 7,
        uninstallHelp = 8,
    };

    VCGLink(Case linkCase)
        : m_case(linkCase)
    {
    }
    // No link for a raw value outside the table.
    static std::optional<VCGLink> fromRawValue(int rawValue);
    static QList<VCGLink> allCases();

    Case linkCase() const { return m_case; }
    int rawValue() const { return m_case; }
    QString urlString() const;
    // None when the address does not parse.
    std::optional<QUrl> url() const override;
    QString description() const override;

    // Every address, one a line.
    static QString allLinksText();
    // "LINK: " and "DESCRIPTION: " blocks, separated by an empty line.
    static QString allLinksReport();

    // A complete absolute address, else none.
    static std::optional<QUrl> parseUrl(const QString& text);

private:
    Case m_case;
};
