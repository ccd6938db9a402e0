#pragma once

#include <cstdint>

class FileSystemItem;

// The biggest-files list of the browsing lists, as a walk feeds it on the main thread.
class BiggestFilesScanFeed {
public:
    virtual ~BiggestFilesScanFeed() = default;
    // 0 until the list being built holds its capacity, then the size of its last entry.
    virtual std::int64_t getThresholdforScan() = 0;
    // Offers an item; with `bCheckforExist` an entry already present moves up instead of
    // being added twice. Answers whether the list changed.
    virtual bool tryAddtoScanArray(FileSystemItem* item, std::int64_t threshold, bool bCheckforExist) = 0;
    // One coalesced refresh of the list's table.
    virtual void tryUpdateTableByScanning() = 0;
};
