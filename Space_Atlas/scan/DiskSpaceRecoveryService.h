#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class SerialQueue;
}

// The system service that frees the purgeable space of a volume in place. The freed space
// shows as a drop of the purgeable estimate.
class DiskSpaceRecoveryService {
public:
    // None on success, else the text to show the user.
    using Completion = std::function<void(std::optional<QString> error)>;

    virtual ~DiskSpaceRecoveryService() = default;

    // Starts freeing space on `volume` until `targetBytes` are available and returns at once;
    // `completion` runs once, on `queue`.
    virtual void startRecovery(
        const QUrl& volume, std::uint64_t targetBytes, platform::SerialQueue& queue, Completion completion)
        = 0;

protected:
    DiskSpaceRecoveryService() = default;
};
