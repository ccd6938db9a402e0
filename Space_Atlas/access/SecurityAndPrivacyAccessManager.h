#pragma once

#include "Space_Atlas/access/SecurityAndPrivacyTab.h"
#include "VLCommonCocoaControls/FullDiskAccessSource.h"

#include <functional>

// The access answer per privacy pane, and the Full Disk Access answer for those who hold a
// source. Automation of the file manager needs no permission on Linux: always yes.
class SecurityAndPrivacyAccessManager : public FullDiskAccessSource {
public:
    // `fullDiskTest` replaces the probe of the user's folders (tests).
    explicit SecurityAndPrivacyAccessManager(std::function<bool()> fullDiskTest = {});

    static bool checkAccess(SecurityAndPrivacyTab tab);
    bool fullDiskAccessGranted() const override;

private:
    std::function<bool()> m_fullDiskTest;
};
