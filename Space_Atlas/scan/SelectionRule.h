#pragma once

#include "Space_Atlas/scan/SelectionAvailabilityType.h"

class FileSystemItem;

// The rule that decides whether an item of the tree may be collected (and so removed,
// moved or copied). Every way into the collection asks it, so the lists, the diagram and
// pasted or dropped paths agree. Main thread only.
namespace SelectionRule {

// The user defaults key of the setting that lets hidden items be removed.
inline constexpr const char* allowRemovingHiddenFilesKey = "AllowRemovingHiddenFiles";

// The first test that applies decides: a collected folder above the item, a protected
// system path, a special item, content stored elsewhere, the item hidden, the item inside
// a hidden folder (the last two only while hidden items may not be removed).
SelectionAvailabilityType availability(const FileSystemItem& item);

// The hidden-files setting as it is now; read at every call so a change applies at once.
bool allowRemovingHiddenFiles();

} // namespace SelectionRule
