#pragma once

#include <QString>

#include <mutex>

// A section header row of the volume list. Its flags are those of the section's first
// volume (NO for the folder sections); only the name is shown.
class VolumeItemGroup {
public:
    VolumeItemGroup() = default;
    VolumeItemGroup(const VolumeItemGroup& other);
    VolumeItemGroup& operator=(const VolumeItemGroup& other);

    bool writable() const { return m_writable; }
    void setWriteble(bool writable) { m_writable = writable; }
    bool unmountable() const { return m_unmountable; }
    void setUnmountable(bool unmountable) { m_unmountable = unmountable; }
    bool removable() const { return m_removable; }
    void setRemovable(bool removable) { m_removable = removable; }
    QString groupName() const;
    void setGroupName(const QString& name);

    // Yes when the three flags are all equal.
    bool ifHavetheSameChars(const VolumeItemGroup& other) const;

private:
    bool m_writable = false;
    bool m_unmountable = false;
    bool m_removable = false;
    mutable std::mutex m_nameLock;
    QString m_groupName;
};
