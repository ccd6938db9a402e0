/*
 * Answers per privacy tab through a static check, and for Full Disk Access through an instance
 * whose test can be replaced.
 */
#include "Space_Atlas/access/SecurityAndPrivacyAccessManager.h"

#include "Space_Atlas/access/FullDiskAccessManager.h"

SecurityAndPrivacyAccessManager::SecurityAndPrivacyAccessManager(std::function<bool()> fullDiskTest)
    : m_fullDiskTest(std::move(fullDiskTest))
{
}

bool SecurityAndPrivacyAccessManager::checkAccess(SecurityAndPrivacyTab tab)
{
    switch (tab) {
    case SecurityAndPrivacyTab::fullDisk:
        // Being static, this check does not consult an instance's m_fullDiskTest.
        return FullDiskAccessManager::fullAccessGranted();
    case SecurityAndPrivacyTab::automation:
        return true;
    }
    return true;
}

bool SecurityAndPrivacyAccessManager::fullDiskAccessGranted() const
{
    // Evaluated on each call; an empty function falls back to FullDiskAccessManager.
    return m_fullDiskTest ? m_fullDiskTest() : FullDiskAccessManager::fullAccessGranted();
}
