/*
 * Turns the reason a selection is locked into the text shown for it, with separate wording for
 * files and folders where both exist.
 */
#include "Space_Atlas/operations/SelectionLockMessage.h"

#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"

namespace SelectionLockMessage {

// No value means the item is not locked; an empty string means it is locked but has no text to
// show, so callers must tell the two apart.
std::optional<QString> lockMessage(const SelectionAvailabilityType& availability)
{
    const std::optional<SelectionLockReason>& reason = availability.lockReason();
    if (!reason)
        return std::nullopt;
    using Texts = VolumeContentContainerLocalizable;
    switch (reason->kind) {
    case SelectionLockReason::Kind::isHidden:
        return reason->folder ? Texts::folderIsHiddenInfoMessage() : Texts::fileIsHiddenInfoMessage();
    case SelectionLockReason::Kind::isTopHidden:
        return reason->folder ? Texts::folderIsLocatedInHiddenFolderInfoMessage()
                              : Texts::fileIsLocatedInHiddenFolderInfoMessage();
    case SelectionLockReason::Kind::isSystem:
        return reason->folder ? Texts::folderRequiredForTheSystemInfoMessage()
                              : Texts::fileRequiredForTheSystemInfoMessage();
    // One wording serves files and folders alike from here on, so `folder` is not consulted.
    case SelectionLockReason::Kind::topSelected:
        return Texts::fileLocatedInTheSelectedFolderInfoMessage();
    case SelectionLockReason::Kind::specialSystemItem:
        return QString();
    case SelectionLockReason::Kind::isCloudStored:
        return Texts::isCloudStoredFileInfoMessage();
    case SelectionLockReason::Kind::inaccessible:
        return Texts::inaccessibleFolderLabel();
    }
    // Reached only if `kind` holds a value outside the cases above.
    return QString();
}

} // namespace SelectionLockMessage
