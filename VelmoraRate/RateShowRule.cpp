/*
 * Decides whether a page may be shown by running an unpacked script over the usage logs. A script
 * file that can't be opened or unpacked means no, and the logs are then not read.
 */
#include "VelmoraRate/RateShowRule.h"

#include "VelmoraRate/JSHandler.h"
#include "VelmoraRate/RateDataDecompressor.h"
#include "VelmoraRate/TimeSource.h"
#include "VelmoraRate/UserActionsAnalyticsManager.h"

#include <QFile>

#include <future>

QVariantMap RateShowRule::collectLogs(UserActionsAnalyticsManager& logs)
{
    // The four logs are read in parallel, each on its own thread. The lambdas may capture `logs`
    // by reference because get() waits for them before this function returns.
    auto remove = std::async(std::launch::async, [&] { return logs.removeDictionary(); });
    auto launch = std::async(std::launch::async, [&] { return logs.launchActions().dictionary(); });
    auto recovery = std::async(std::launch::async, [&] { return logs.recoveryActions().dictionary(); });
    auto rate = std::async(std::launch::async, [&] { return logs.rateActions().allDictionaries(); });
    return { { QStringLiteral("remove"), remove.get() }, { QStringLiteral("launch"), launch.get() },
        { QStringLiteral("recovery"), recovery.get() }, { QStringLiteral("rate"), rate.get() } };
}

bool RateShowRule::evaluate(const QString& scriptPath, const RateDataDecompressor& decompressor,
    UserActionsAnalyticsManager& logs, const JSHandler& handler, const TimeSource& clock)
{
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> plain = decompressor.decompress(file.readAll());
    if (!plain)
        return false;
    // The order is fixed for the script: first the map of logs, then the current time in seconds
    // since 1970.
    const QVariantList arguments { collectLogs(logs), clock.timeIntervalSince1970() };
    return handler.shouldDisplay(*plain, arguments);
}
