/*
 * Gives section header rows their copying and their flag comparison; only the name is guarded by
 * the row's mutex.
 */
#include "Space_Atlas/scan/VolumeItemGroup.h"

VolumeItemGroup::VolumeItemGroup(const VolumeItemGroup& other)
    : m_writable(other.m_writable)
    , m_unmountable(other.m_unmountable)
    , m_removable(other.m_removable)
    , m_groupName(other.groupName())
{
}

VolumeItemGroup& VolumeItemGroup::operator=(const VolumeItemGroup& other)
{
    if (this != &other) {
        m_writable = other.m_writable;
        m_unmountable = other.m_unmountable;
        m_removable = other.m_removable;
        // The getter returns a copy and releases the other row's mutex before the setter locks
        // this one, so two rows assigned to each other cannot deadlock.
        setGroupName(other.groupName());
    }
    return *this;
}

QString VolumeItemGroup::groupName() const
{
    std::lock_guard lock(m_nameLock);
    return m_groupName;
}

void VolumeItemGroup::setGroupName(const QString& name)
{
    std::lock_guard lock(m_nameLock);
    m_groupName = name;
}

bool VolumeItemGroup::ifHavetheSameChars(const VolumeItemGroup& other) const
{
    return m_removable == other.m_removable && m_writable == other.m_writable
        && m_unmountable == other.m_unmountable;
}
