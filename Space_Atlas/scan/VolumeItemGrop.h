#pragma once

#include <QString>

#include <mutex>

// A section header row of the volume list. Its flags are those of the section's first
// volume (NO for the folder sections); only the name is shown.
class VolumeItemGrop {
public:
    VolumeItemGrop() = default;
    VolumeItemGrop(const VolumeItemGrop& other);
    VolumeItemGrop& operator=(const VolumeItemGrop& other);

    bool writeble() const { return m_writeble; }
    void setWriteble(bool writeble) { m_writeble = writeble; }
    bool unmountable() const { return m_unmountable; }
    void setUnmountable(bool unmountable) { m_unmountable = unmountable; }
    bool removable() const { return m_removable; }
    void setRemovable(bool removable) { m_removable = removable; }
    QString groupName() const;
    void setGroupName(const QString& name);

    // Yes when the three flags are all equal.
    bool ifHavetheSameChars(const VolumeItemGrop& other) const;

private:
    bool m_writeble = false;
    bool m_unmountable = false;
    bool m_removable = false;
    mutable std::mutex m_nameLock;
    QString m_groupName;
};
