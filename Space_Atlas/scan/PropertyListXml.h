#pragma once

#include "Space_Atlas/scan/PropertyListValue.h"

#include <QByteArray>

#include <optional>

// XML property lists ("<plist version="1.0">...</plist>").
namespace PropertyListXml {

// Nothing when the bytes are not a well-formed XML property list.
std::optional<PropertyListValue> parse(const QByteArray& bytes);

// Nothing when the value cannot be written faithfully: a container that holds itself, or
// text with characters that XML cannot carry.
std::optional<QByteArray> serialize(const PropertyListValue& value);
std::optional<QByteArray> serialize(const PropertyListDictionary& dictionary);

} // namespace PropertyListXml
