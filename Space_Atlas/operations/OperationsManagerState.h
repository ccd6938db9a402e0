#pragma once

#include <cstdint>

// The state of one command: waiting for review, running with its progress (0.0 to 1.0),
// or completed with its counts.
struct OperationsManagerState {
    enum class Kind { inProgress, completed, review };

    Kind kind = Kind::review;
    double progress = 0.0;
    std::int64_t successCount = 0;
    std::int64_t removedSize = 0;
    std::int64_t failedCount = 0;

    static OperationsManagerState inProgress(double progress)
    {
        return { Kind::inProgress, progress, 0, 0, 0 };
    }
    static OperationsManagerState completed(
        std::int64_t successCount, std::int64_t removedSize, std::int64_t failedCount)
    {
        return { Kind::completed, 0.0, successCount, removedSize, failedCount };
    }
    static OperationsManagerState review() { return {}; }
    bool operator==(const OperationsManagerState&) const = default;
};
