/*
 * Reads the feed address once, at construction; a missing, empty or, under strict parsing, invalid
 * value leaves url() without a link.
 */
#include "foundation/gui/SparkleUpdateLink.h"

#include "foundation/Bundle.h"

SparkleUpdateLink::SparkleUpdateLink()
    : SparkleUpdateLink(Bundle::mainBundle())
{
}

SparkleUpdateLink::SparkleUpdateLink(const Bundle& bundle)
{
    const std::optional<QString> feed = bundle.infoString(QStringLiteral("SUFeedURL"));
    if (!feed || feed->isEmpty())
        return;
    const QUrl url(*feed, QUrl::StrictMode);
    if (url.isValid())
        m_url = url;
}
