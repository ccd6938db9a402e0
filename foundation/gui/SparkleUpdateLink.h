#pragma once

#include "foundation/gui/DescribedLink.h"

class Bundle;

// The update feed named by a bundle's "SUFeedURL" value, when that is text forming a URL.
class SparkleUpdateLink : public DescribedLink {
public:
    SparkleUpdateLink();
    explicit SparkleUpdateLink(const Bundle& bundle);

    std::optional<QUrl> url() const override { return m_url; }
    QString description() const override { return QStringLiteral("Sparkle update link"); }

private:
    std::optional<QUrl> m_url;
};
