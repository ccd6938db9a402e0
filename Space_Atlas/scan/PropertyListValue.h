#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <variant>
#include <vector>

// A property-list value. Arrays and dictionaries are shared by reference, so a
// sub-dictionary handed out by its parent can be changed in place.
struct PropertyListArray;
class PropertyListDictionary;
using PropertyListArrayRef = std::shared_ptr<PropertyListArray>;
using PropertyListDictionaryRef = std::shared_ptr<PropertyListDictionary>;

using PropertyListValue = std::variant<QString, qint64, double, bool, QDateTime, QByteArray,
    PropertyListArrayRef, PropertyListDictionaryRef>;

struct PropertyListArray {
    std::vector<PropertyListValue> items;
};

// Keys in sorted order, as property-list files list them.
class PropertyListDictionary {
public:
    static PropertyListDictionaryRef create() { return std::make_shared<PropertyListDictionary>(); }

    bool isEmpty() const { return m_entries.empty(); }
    std::size_t count() const { return m_entries.size(); }
    bool contains(const QString& key) const { return m_entries.count(key) != 0; }
    const PropertyListValue* value(const QString& key) const
    {
        const auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : &found->second;
    }
    // The dictionary stored under `key`; null when the key is absent or holds something else.
    PropertyListDictionaryRef dictionary(const QString& key) const
    {
        const PropertyListValue* found = value(key);
        const auto* dictionary = found ? std::get_if<PropertyListDictionaryRef>(found) : nullptr;
        return dictionary ? *dictionary : nullptr;
    }
    void setValue(const QString& key, PropertyListValue value)
    {
        m_entries.insert_or_assign(key, std::move(value));
    }
    void remove(const QString& key) { m_entries.erase(key); }

    const std::map<QString, PropertyListValue>& entries() const { return m_entries; }

private:
    std::map<QString, PropertyListValue> m_entries;
};
