#include "Space_Atlas/scan/SelectionRule.h"

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/SystemFilesChecker.h"

#include "platform/UserDefaults.h"

namespace SelectionRule {

bool allowRemovingHiddenFiles()
{
    return platform::UserDefaults::standard().boolForKey(QLatin1String(allowRemovingHiddenFilesKey), false);
}

SelectionAvailabilityType availability(const FileSystemItem& item)
{
    using Kind = SelectionLockReason::Kind;
    const bool folder = item.isDir() && !item.isPack();
    if (item.isParentCollected())
        return SelectionAvailabilityType::locked({ Kind::topSelected });
    // A protected path is plain text; a name that only reads like one is protected too.
    if (SystemFilesChecker::isSystemItem(item))
        return SelectionAvailabilityType::locked({ Kind::isSystem, folder });
    if (item.kind() == FileSystemItemKind::Special)
        return SelectionAvailabilityType::locked({ Kind::specialSystemItem });
    // A folder the walk could not read stands for space it could not count, as the
    // inaccessible item of a volume does.
    if (folder && item.accessDenied())
        return SelectionAvailabilityType::locked({ Kind::inaccessible, true });
    if (item.isCloudStored())
        return SelectionAvailabilityType::locked({ Kind::isCloudStored });
    if (item.isHiddenFlag()) {
        if (allowRemovingHiddenFiles())
            return SelectionAvailabilityType::available();
        return SelectionAvailabilityType::locked({ Kind::isHidden, folder });
    }
    if (item.isTopHiddenFlag()) {
        if (allowRemovingHiddenFiles())
            return SelectionAvailabilityType::available();
        return SelectionAvailabilityType::locked({ Kind::isTopHidden, folder });
    }
    return SelectionAvailabilityType::available();
}

} // namespace SelectionRule
