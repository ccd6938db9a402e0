/*
 * Fetches an address and answers with the whole body or none. A refused address is answered inside
 * fetch itself, others later when the reply finishes.
 */
#include "Space_Atlas/app/RatePageFetcher.h"

#include "foundation/NetworkAccess.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

RatePageFetcher::RatePageFetcher(qsizetype maxBytes, bool allowLoopbackHttp, QObject* parent)
    : QObject(parent)
    , m_maxBytes(maxBytes)
    , m_allowLoopbackHttp(allowLoopbackHttp)
    , m_network(new NetworkAccess(this))
{
}

void RatePageFetcher::fetch(const QUrl& url, std::function<void(std::optional<QByteArray>)> answer)
{
    const bool loopbackHttp = m_allowLoopbackHttp && url.scheme() == QLatin1String("http")
        && QHostAddress(url.host()).isLoopback();
    if (url.scheme() != QLatin1String("https") && !loopbackHttp) {
        answer(std::nullopt);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects are not followed: a 3xx status fails the check for 200 below, so https cannot lead
    // on to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(60000);
    QNetworkReply* reply = m_network->get(request);
    auto shared = std::make_shared<std::function<void(std::optional<QByteArray>)>>(std::move(answer));
    connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, max = m_maxBytes](qint64 received, qint64) {
            // Aborting makes the reply finish with an error, so the caller still gets its answer.
            if (received > max)
                reply->abort();
        });
    // Bound to this object: if it is destroyed first, no answer comes.
    connect(reply, &QNetworkReply::finished, this, [reply, shared, max = m_maxBytes] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            (*shared)(std::nullopt);
            return;
        }
        // One byte more than allowed tells a full answer from an oversized one: with a cap of 10,
        // 10 bytes pass and 11 give none.
        const QByteArray bytes = reply->read(max + 1);
        (*shared)(bytes.size() > max ? std::nullopt : std::optional<QByteArray>(bytes));
    });
}
