/*
 * Copies and compares section header rows, with a mutex around the name but not around the three
 * flags.
 */
#include "Space_Atlas/scan/VolumeItemGrop.h"

// Written out because a std::mutex cannot be copied: the new row gets its own mutex and reads the
// other's name through the locking getter.
VolumeItemGrop::VolumeItemGrop(const VolumeItemGrop& other)
    : m_writeble(other.m_writeble)
    , m_unmountable(other.m_unmountable)
    , m_removable(other.m_removable)
    , m_groupName(other.groupName())
{
}

VolumeItemGrop& VolumeItemGrop::operator=(const VolumeItemGrop& other)
{
    if (this != &other) {
        m_writeble = other.m_writeble;
        m_unmountable = other.m_unmountable;
        m_removable = other.m_removable;
        setGroupName(other.groupName());
    }
    return *this;
}

QString VolumeItemGrop::groupName() const
{
    std::lock_guard lock(m_nameLock);
    return m_groupName;
}

void VolumeItemGrop::setGroupName(const QString& name)
{
    std::lock_guard lock(m_nameLock);
    m_groupName = name;
}

bool VolumeItemGrop::ifHavetheSameChars(const VolumeItemGrop& other) const
{
    return m_removable == other.m_removable && m_writeble == other.m_writeble
        && m_unmountable == other.m_unmountable;
}
