#pragma once

#include <QNetworkAccessManager>

// The program's one way onto the network: every reader and sender makes its access manager
// from this class, so a run can tell how many requests it started (a default build starts none).
class NetworkAccess : public QNetworkAccessManager {
public:
    explicit NetworkAccess(QObject* parent = nullptr);

    // The requests started through any access manager of this class in this process.
    static int requestCount();

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
