/*
 * Loads and saves dictionaries as property-list files, and keeps one loaded root that callers fill
 * through its nested dictionaries. Both ways of opening share one reader, which decides whether a
 * file is kept or deleted. Changes stay in memory until the caller passes a dictionary to
 * SaveDict.
 */
#include "Space_Atlas/scan/DataStorage.h"

#include "Space_Atlas/scan/PropertyListXml.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QString expandingTilde(const QString& path)
{
    if (path == u"~")
        return QDir::homePath();
    // Keeps the slash: "~/a" becomes the home path plus "/a". A form such as "~name/a" is not
    // expanded.
    if (path.startsWith(u"~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

// The file's root dictionary when it holds a non-empty one. A file that cannot be read
// answers nothing and is kept; a readable one that holds anything else is deleted.
struct Reading {
    bool readable = false;
    PropertyListDictionaryRef dictionary;
};

Reading readDictionary(const QString& path)
{
    const QString expanded = expandingTilde(path);
    QFile file(expanded);
    if (expanded.isEmpty() || QFileInfo(expanded).isDir() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // A failed read may have delivered only part of the bytes. Parsing those would fail and delete
    // a file that may be intact, so the error is tested first.
    if (file.error() != QFileDevice::NoError)
        return {};
    // Closed before the possible removal below, since some platforms refuse to delete an open
    // file.
    file.close();

    const std::optional<PropertyListValue> value = PropertyListXml::parse(bytes);
    const auto* dictionary = value ? std::get_if<PropertyListDictionaryRef>(&*value) : nullptr;
    if (dictionary && *dictionary && !(*dictionary)->isEmpty())
        return { true, *dictionary };
    QFile::remove(expanded);
    return { true, nullptr };
}

} // namespace

PropertyListDictionaryRef DataStorage::OpenDict(const QString& path, const QString& key)
{
    Reading reading = readDictionary(path);
    if (!reading.readable)
        return nullptr;
    // A file that was read but held no usable dictionary sets the root to null, so the next
    // CreateDictWithKey begins a new one. Null is also the answer when the root is fine but lacks
    // the key.
    m_RootDictionary = std::move(reading.dictionary);
    return m_RootDictionary ? m_RootDictionary->dictionary(key) : nullptr;
}

PropertyListDictionaryRef DataStorage::CreateDictWithKey(const QString& key)
{
    if (!m_RootDictionary)
        m_RootDictionary = CreateDict();
    PropertyListDictionaryRef dictionary = CreateDict();
    m_RootDictionary->setValue(key, dictionary);
    return dictionary;
}

PropertyListDictionaryRef DataStorage::OpenDict(const QString& path)
{
    return readDictionary(path).dictionary;
}

bool DataStorage::CreateImmediateDir(const QString& path)
{
    const QString expanded = expandingTilde(path);
    if (expanded.isEmpty())
        return false;
    const QFileInfo info(expanded);
    // exists() follows links and is false for a link whose target is gone; the second test counts
    // such a link as present.
    if (info.exists() || info.isSymLink())
        return true;
    return QDir().mkpath(expanded);
}

bool DataStorage::SaveDict(const PropertyListDictionary& dictionary, const QString& path)
{
    // Serialized before the disk is touched, so a dictionary that cannot be written leaves the old
    // file as it was.
    const std::optional<QByteArray> bytes = PropertyListXml::serialize(dictionary);
    if (!bytes)
        return false;
    const QString expanded = expandingTilde(path);
    if (expanded.isEmpty())
        return false;
    // The result is not needed: if the folder could not be made, the write below fails and reports
    // it.
    CreateImmediateDir(QFileInfo(expanded).absolutePath());
    return platform::AtomicFile::write(expanded, *bytes);
}
