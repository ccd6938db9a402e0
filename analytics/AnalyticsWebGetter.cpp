/*
 * Checks the scheme of an address, then starts a GET whose reply nobody reads or waits for.
 */
#include "analytics/AnalyticsWebGetter.h"

#include "foundation/NetworkAccess.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

AnalyticsWebGetter::AnalyticsWebGetter(bool allowLoopbackHttp, QObject* parent)
    : QObject(parent)
    , m_allowLoopbackHttp(allowLoopbackHttp)
    , m_network(new NetworkAccess(this))
{
}

bool AnalyticsWebGetter::get(const QUrl& url)
{
    const QString scheme = url.scheme();
    const bool loopback = QHostAddress(url.host()).isLoopback();
    if (scheme != QLatin1String("https")
        && !(m_allowLoopbackHttp && loopback && scheme == QLatin1String("http")))
        return false;
    QNetworkRequest request(url);
    // The cache is bypassed both ways, so each call reaches the network.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* reply = m_network->get(request);
    // No one else keeps the reply, so it deletes itself once finished, whether it succeeded or
    // failed.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return true;
}
