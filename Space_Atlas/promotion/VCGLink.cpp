/*
 * Keeps one table that ties each link case to a path and a note of its use, and derives the
 * addresses, lists and reports from it. A full address is the site base from PromoBuildSettings
 * followed by the row's path, which url() then checks with parseUrl. A new page needs both an enum
 * case and a row here.
 */
#include "Space_Atlas/promotion/VCGLink.h"

#include "Space_Atlas/promotion/PromoBuildSettings.h"

#include <QStringList>

namespace {

struct LinkRow {
    VCGLink::Case linkCase;
    // Joined to the site base with no separator, so it has to begin with "/" or "?" itself.
    const char* path;
    const char* description;
};

constexpr LinkRow kLinks[] = {
    { VCGLink::siteHome, "?utm_source=VCG_4&utm_medium=from_app",
        "Left Menu -> Click Velmora logo. It opens Velmora main page" },
    { VCGLink::purgeableHowTo, "/how-to/clear-purgeable-space-on-mac?utm_source=VCG_4&utm_medium=from_app",
        "Instruction when 'free up purgeable space' command called" },
    { VCGLink::fullDiskAccessHelp, "/help/volume-cartographer#full_disk_access",
        "Preferences -> Disk Access -> Read detailed instruction" },
    { VCGLink::helpPage, "/help/volume-cartographer?utm_source=VCG_4&utm_medium=from_app",
        "Menu -> Volume Cartographer Help" },
    { VCGLink::downloads, "/downloads?utm_source=VCG_4&utm_medium=from_app",
        "Product page (not currently used in VCG)" },
    { VCGLink::productPage, "/space-atlas?utm_source=VCG_4&utm_medium=from_app",
        "VCG Page (not currently used in VCG)" },
    { VCGLink::uninstallHelp, "/help/volume-cartographer#uninstall_space_atlas",
        "About Window -> press 'How to Uninstall' btn" },
};

// Searches by case because the raw values have gaps and do not match positions: productPage is 7
// but sits at index 5.
const LinkRow& rowOf(VCGLink::Case linkCase)
{
    for (const LinkRow& row : kLinks) {
        if (row.linkCase == linkCase)
            return row;
    }
    return kLinks[0]; // unreachable: every case has a row
}

} // namespace

// Raw value 4 gives helpPage, while 3 has no row and gives nullopt. A plain cast would let 3
// through, and rowOf would then answer with the siteHome row.
std::optional<VCGLink> VCGLink::fromRawValue(int rawValue)
{
    for (const LinkRow& row : kLinks) {
        if (row.linkCase == rawValue)
            return VCGLink(row.linkCase);
    }
    return std::nullopt;
}

QList<VCGLink> VCGLink::allCases()
{
    QList<VCGLink> cases;
    for (const LinkRow& row : kLinks)
        cases.append(VCGLink(row.linkCase));
    return cases;
}

QString VCGLink::urlString() const
{
    return PromoBuildSettings::siteBase() + QLatin1String(rowOf(m_case).path);
}

std::optional<QUrl> VCGLink::url() const
{
    return parseUrl(urlString());
}

QString VCGLink::description() const
{
    return QLatin1String(rowOf(m_case).description);
}

QString VCGLink::allLinksText()
{
    QStringList lines;
    for (const VCGLink& link : allCases())
        lines.append(link.urlString());
    return lines.join(QLatin1Char('\n'));
}

QString VCGLink::allLinksReport()
{
    QStringList blocks;
    for (const VCGLink& link : allCases())
        blocks.append(QStringLiteral("LINK: ") + link.urlString() + QStringLiteral("\nDESCRIPTION: ")
            + link.description());
    return blocks.join(QStringLiteral("\n\n"));
}

std::optional<QUrl> VCGLink::parseUrl(const QString& text)
{
    // Strict mode rejects malformed text, where QUrl's default mode would try to mend it.
    const QUrl url(text, QUrl::StrictMode);
    // Validity alone is not enough: "/downloads" is a valid relative URL without a scheme, and a
    // mailto: address has no host. Both give nullopt.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}
