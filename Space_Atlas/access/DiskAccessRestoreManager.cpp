#include "Space_Atlas/access/DiskAccessRestoreManager.h"

#include <QFile>

#include <unistd.h>

DiskAccessRestoreManager& DiskAccessRestoreManager::sharedManager()
{
    static DiskAccessRestoreManager manager;
    return manager;
}

bool DiskAccessRestoreManager::isPathAccessible(const QString& path) const
{
    if (path.isEmpty())
        return false;
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
}
