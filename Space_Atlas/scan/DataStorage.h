#pragma once

#include "Space_Atlas/scan/PropertyListValue.h"

#include <QString>

// Dictionaries kept as XML property-list files. Opening a file that does not hold a
// non-empty dictionary deletes it, so a damaged store starts afresh. Paths may begin
// with "~" for the home folder.
class DataStorage {
public:
    PropertyListDictionaryRef getRootDictionary() const { return m_RootDictionary; }

    // Reads the file into the root and answers the dictionary under `key`, which stays part
    // of the root. An unreadable file answers null and leaves the root as it was.
    PropertyListDictionaryRef OpenDict(const QString& path, const QString& key);
    // A new empty dictionary stored in the root under `key` (making a root when needed).
    PropertyListDictionaryRef CreateDictWithKey(const QString& key);

    static PropertyListDictionaryRef CreateDict() { return PropertyListDictionary::create(); }
    // The file's dictionary when it holds a non-empty one; otherwise null.
    static PropertyListDictionaryRef OpenDict(const QString& path);
    // True when something (a folder or a file) is at the path, else whether making the
    // folder and its parents worked.
    static bool CreateImmediateDir(const QString& path);
    // Writes the dictionary as an XML property list, replacing the file atomically.
    static bool SaveDict(const PropertyListDictionary& dictionary, const QString& path);

private:
    PropertyListDictionaryRef m_RootDictionary;
};
