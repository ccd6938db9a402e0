/*
 * Counts requests in one process-wide atomic number as they pass through the access manager's
 * creation hook.
 */
#include "foundation/NetworkAccess.h"

#include <atomic>

namespace {

std::atomic<int> networkRequestsStarted { 0 };

} // namespace

NetworkAccess::NetworkAccess(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

int NetworkAccess::requestCount()
{
    return networkRequestsStarted.load();
}

QNetworkReply* NetworkAccess::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    // Counted before the reply exists, so a request that later fails is included.
    ++networkRequestsStarted;
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}
