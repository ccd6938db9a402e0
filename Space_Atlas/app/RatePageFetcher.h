#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Reads an address for the rate pages: https only, with the default certificate checks, and
// plain http only to the loopback host when allowed (tests). Answers on the main thread with
// the bytes, or none for a refused address, an error or an answer over the size cap.
class RatePageFetcher : public QObject {
    Q_OBJECT
public:
    explicit RatePageFetcher(qsizetype maxBytes, bool allowLoopbackHttp = false, QObject* parent = nullptr);

    void fetch(const QUrl& url, std::function<void(std::optional<QByteArray>)> answer);

private:
    qsizetype m_maxBytes;
    bool m_allowLoopbackHttp;
    QNetworkAccessManager* m_network;
};
