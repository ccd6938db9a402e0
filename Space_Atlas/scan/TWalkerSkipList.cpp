/*
 * Compares an entry's name and its folder's full path, byte for byte, with three fixed places
 * below a home folder.
 */
#include "Space_Atlas/scan/TWalkerSkipList.h"

#include "Space_Atlas/scan/UserInfo.h"

#include <QFile>

TWalkerSkipList::TWalkerSkipList()
    : TWalkerSkipList(QFile::encodeName(UserInfo::current().homePath).toStdString())
{
}

// The Library path is declared first in the class, so it is set before the other two are built
// from it.
TWalkerSkipList::TWalkerSkipList(std::string homePath)
    : m_userLibraryPath(std::move(homePath) + "/Library")
    , m_userApplicationSupportPath(m_userLibraryPath + "/Application Support")
    , m_userPreferencesPath(m_userLibraryPath + "/Preferences")
{
}

bool TWalkerSkipList::isInExcludeListName(std::string_view name, std::string_view folderPath) const
{
    return (name == "Calendars" && folderPath == m_userLibraryPath)
        || (name == "AddressBook" && folderPath == m_userApplicationSupportPath)
        || (name == "com.apple.AddressBook.plist" && folderPath == m_userPreferencesPath);
}
