#pragma once

#include "Space_Atlas/promotion/PromoDownloader.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Reads an address for the rate pages: https only, with the default certificate checks, and
// plain http only to the loopback host when allowed (tests). Answers on the main thread with
// the bytes, or none for a refused address, an error or an answer over the size cap. The
// news feed is read through it too.
class RatePageFetcher : public QObject, public PromoDownloader {
public:
    explicit RatePageFetcher(qsizetype maxBytes, bool allowLoopbackHttp = false, QObject* parent = nullptr);

    void fetch(const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) override;

private:
    qsizetype m_maxBytes;
    bool m_allowLoopbackHttp;
    QNetworkAccessManager* m_network;
};
