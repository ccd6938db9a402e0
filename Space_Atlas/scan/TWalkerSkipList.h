#pragma once

#include <string>
#include <string_view>

// Entries a walk never reads: the user's calendars and address book, whose folders the
// system guards (exact name and folder comparisons).
class TWalkerSkipList {
public:
    // From the home folder of the current user.
    TWalkerSkipList();
    explicit TWalkerSkipList(std::string homePath);

    bool isInExcludeListName(std::string_view name, std::string_view folderPath) const;

    const std::string& userLibraryPath() const { return m_userLibraryPath; }
    const std::string& userApplicationSupportPath() const { return m_userApplicationSupportPath; }
    const std::string& userPreferencesPath() const { return m_userPreferencesPath; }

private:
    std::string m_userLibraryPath;
    std::string m_userApplicationSupportPath;
    std::string m_userPreferencesPath;
};
