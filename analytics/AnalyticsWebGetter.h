#pragma once

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

// Reads an address once and drops the answer. Only https goes out, with the default
// certificate checks; plain http only to the loopback host, and only when allowed (tests).
class AnalyticsWebGetter : public QObject {
public:
    explicit AnalyticsWebGetter(bool allowLoopbackHttp = false, QObject* parent = nullptr);

    // False when the address was refused.
    bool get(const QUrl& url);

private:
    bool m_allowLoopbackHttp;
    QNetworkAccessManager* m_network;
};
