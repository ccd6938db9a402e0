#pragma once

#include "Space_Atlas/operations/RemovalFileFacts.h"

// The removal facts as the kernel reports them to the calling user.
class SystemRemovalFileFacts : public RemovalFileFacts {
public:
    std::optional<bool> existsAsFolder(const QString& path) const override;
    bool mayDelete(const QString& path) const override;
    std::optional<Volume> volumeOf(const QString& path) const override;
    bool hasTrash(const QString& path, const Volume& volume) const override;
    std::optional<bool> isImmutable(const QString& path) const override;
    std::optional<bool> isWritable(const QString& path) const override;
};
