/*
 * Reads the version string once per object and precomputes the answers for six fixed versions from
 * it. The shared instance does this on first use and keeps the result for the life of the process.
 */
#include "Space_Atlas/scan/MacOSVersion.h"

#include "Space_Atlas/scan/ItemOrdering.h"
#include "Space_Atlas/scan/PropertyListXml.h"

#include <QFile>

namespace {

std::optional<QString> readVersion(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 1 MiB (1 << 20 bytes) is read, which bounds the work on an unexpectedly large file.
    std::optional<PropertyListValue> list = PropertyListXml::parse(input.read(1 << 20));
    const auto* dictionary = list ? std::get_if<PropertyListDictionaryRef>(&*list) : nullptr;
    if (!dictionary || !*dictionary)
        return std::nullopt;
    const PropertyListValue* value = (*dictionary)->value(QStringLiteral("ProductVersion"));
    const auto* text = value ? std::get_if<QString>(value) : nullptr;
    if (!text)
        return std::nullopt;
    return *text;
}

} // namespace

const MacOSVersion& MacOSVersion::GetInstance()
{
    static const MacOSVersion instance { QString::fromLatin1(systemVersionFile) };
    return instance;
}

// The version must stay the first member declared: the flags are initialised after it by a method
// that reads it.
MacOSVersion::MacOSVersion(const QString& versionFile)
    : m_macOSVersion(readVersion(versionFile))
    , m_is10_9OrHigher(isMacOSHasVersion(QStringLiteral("10.9"), false, true))
    , m_is10_10OrHigher(isMacOSHasVersion(QStringLiteral("10.10"), false, true))
    , m_is10_11OrHigher(isMacOSHasVersion(QStringLiteral("10.11"), false, true))
    , m_is10_12OrHigher(isMacOSHasVersion(QStringLiteral("10.12"), false, true))
    , m_is10_13OrHigher(isMacOSHasVersion(QStringLiteral("10.13"), false, true))
    , m_is10_14OrHigher(isMacOSHasVersion(QStringLiteral("10.14"), false, true))
{
}

bool MacOSVersion::isMacOSHasVersion(const std::optional<QString>& version, bool orLower, bool orHigher) const
{
    if (!m_macOSVersion || !version || (orLower && orHigher))
        return true;
    // The order is that of the asked version relative to the system's. Asking for "10.9" on
    // "10.14" compares 9 with 14 and gives -1, so `orHigher` answers true and `orLower` false.
    const int order
        = ItemOrdering::compareNamesNumeric(version->toStdString(), m_macOSVersion->toStdString());
    if (orHigher)
        return order <= 0;
    if (orLower)
        return order >= 0;
    return order == 0;
}
