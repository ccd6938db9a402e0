/*
 * Supplies a log manager over a temporary folder, with a settable clock and a fixed version.
 */
#pragma once

#include "VelmoraRate/DispatchStrategy.h"
#include "VelmoraRate/TimeSource.h"
#include "VelmoraRate/UserActionsAnalyticsManager.h"
#include "VelmoraRate/VersionSource.h"

#include <QTemporaryDir>

#include <atomic>
#include <memory>

struct SetTimeSource : TimeSource {
    // Atomic, so a test may set it while other threads read it.
    std::atomic<double> now { 1000 };
    double timeIntervalSince1970() const override { return now; }
};

struct FixedVersionSource : VersionSource {
    QString version() const override { return "245"; }
};

// A temporary logs folder and a manager over it with a clock the test sets.
struct RateLogsFixture {
    QTemporaryDir folder;
    // Initialised from folder, which must stay declared before it.
    QString logs = folder.filePath("Usage");
    std::shared_ptr<SetTimeSource> clock = std::make_shared<SetTimeSource>();

    // Each call builds a new manager over the same folder and clock, as a new run would.
    std::unique_ptr<UserActionsAnalyticsManager> manager(
        std::shared_ptr<DispatchStrategy> dispatch = std::make_shared<RealDispatchStrategy>())
    {
        return std::make_unique<UserActionsAnalyticsManager>(
            logs, clock, std::move(dispatch), std::make_shared<FixedVersionSource>());
    }
    QString path(const QString& name) const { return logs + "/" + name; }
};
