#pragma once

#include <QString>

// Whether the application may read a path now. Linux keeps no access bookmarks, so nothing
// is restored: a path is accessible when it can be read.
class DiskAccessRestoreManager {
public:
    static DiskAccessRestoreManager& sharedManager();
    virtual ~DiskAccessRestoreManager() = default;

    virtual bool isPathAccessible(const QString& path) const;
};
