#include "Space_Atlas/access/SecurityAndPrivacyAccessManager.h"

#include "Space_Atlas/access/FullDiskAccessManager.h"

SecurityAndPrivacyAccessManager::SecurityAndPrivacyAccessManager(std::function<bool()> fullDiskTest)
    : m_fullDiskTest(std::move(fullDiskTest))
{
}

bool SecurityAndPrivacyAccessManager::checkAccess(SecuryAndPrivaceTab tab)
{
    switch (tab) {
    case SecuryAndPrivaceTab::fullDisk:
        return FullDiskAccessManager::fullAccessGranted();
    case SecuryAndPrivaceTab::automation:
        return true;
    }
    return true;
}

bool SecurityAndPrivacyAccessManager::fullDiskAccessGranted() const
{
    return m_fullDiskTest ? m_fullDiskTest() : FullDiskAccessManager::fullAccessGranted();
}
