#pragma once

#include "foundation/gui/DescribedLink.h"
#include "foundation/DescriptiveTreeItemImp.h"

#include <QString>
#include <QUrl>

#include <optional>

// The feed file on the maker's download server.
enum class PromoLinkType : int { tools = 0, news = 2, suiteNews = 4 };
// The folder on the download server.
enum class PromoLinkSource : int { site = 0, pro = 2 };

// One feed address on the maker's download server: a folder by source and a file by type,
// the news files carrying the distribution sub-ID when there is one.
class PromoLink : public DescribedLink {
public:
    PromoLink(PromoLinkType type, PromoLinkSource source, std::optional<QString> subBundleID);

    PromoLinkType type() const { return m_type; }
    PromoLinkSource source() const { return m_source; }
    const std::optional<QString>& subBundleID() const { return m_subBundleID; }

    QString serverDirectoryString() const;
    std::optional<QUrl> serverDirectory() const;
    QString fileName() const;
    QString urlString() const;
    std::optional<QUrl> url() const override;
    QString description() const override;

    // The news feed: the suite's feed inside the maker's suite, the plain one otherwise,
    // with the current sub-ID.
    static std::optional<QUrl> getNewsLink();

private:
    PromoLinkType m_type;
    PromoLinkSource m_source;
    std::optional<QString> m_subBundleID;
};

// Every feed address: for each source and type, one without and one with the reseller
// sub-ID. Nothing in the application shows it; it lists the feeds for the maker's staff.
class PromoLinks : public DescriptiveTreeItemImp {
public:
    PromoLinks();
};
