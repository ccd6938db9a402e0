#pragma once

#include "Space_Atlas/operations/RemovalFileFacts.h"

// The removal facts as the kernel reports them to the calling user.
class SystemRemovalFileFacts : public RemovalFileFacts {
public:
    std::optional<bool> existsAsFolder(const QByteArray& path) const override;
    bool mayDelete(const QByteArray& path) const override;
    std::optional<Volume> volumeOf(const QByteArray& path) const override;
    bool hasTrash(const QByteArray& path, const Volume& volume) const override;
    std::optional<bool> isImmutable(const QByteArray& path) const override;
    std::optional<bool> isWritable(const QByteArray& path) const override;
};
