#include "Space_Atlas/scanning/UnsupportedDiskSpaceRecoveryService.h"

#include "Space_Atlas/texts/PSCleanerAlertsManagerLocalizable.h"
#include "platform/SerialQueue.h"

void UnsupportedDiskSpaceRecoveryService::startRecovery(
    const QUrl& volume, std::uint64_t targetBytes, platform::SerialQueue& queue, Completion completion)
{
    (void)volume;
    (void)targetBytes;
    // The text is read here, on the caller's thread, and only handed to the queue.
    queue.async([completion = std::move(completion),
                    error = PSCleanerAlertsManagerLocalizable::pscaRecoveryNotSupported()] {
        if (completion)
            completion(error);
    });
}
