#pragma once

#include <QString>

#include <optional>

// The running system's version as read from the system version file ("ProductVersion").
// The file does not exist on Linux, so the version is unknown there and every flag and
// every comparison answers YES, as for any unreadable file.
class MacOSVersion {
public:
    static constexpr const char* systemVersionFile = "/System/Library/CoreServices/SystemVersion.plist";

    static const MacOSVersion& GetInstance();
    // Reads the version from an XML property list at `versionFile`.
    explicit MacOSVersion(const QString& versionFile);

    const std::optional<QString>& version() const { return m_macOSVersion; }
    bool is_10_9_orHigher() const { return m_is10_9OrHigher; }
    bool is_10_10_orHigher() const { return m_is10_10OrHigher; }
    bool is_10_11_orHigher() const { return m_is10_11OrHigher; }
    bool is_10_12_orHigher() const { return m_is10_12OrHigher; }
    bool is_10_13_orHigher() const { return m_is10_13OrHigher; }
    bool is_10_14_orHigher() const { return m_is10_14OrHigher; }

    // Whether the system has `version` (numeric order of digit runs): with `orHigher` that
    // version or newer, with `orLower` only that version or older, with neither exactly it.
    bool isMacOSHasVersion(const std::optional<QString>& version, bool orLower, bool orHigher) const;

private:
    std::optional<QString> m_macOSVersion;
    bool m_is10_9OrHigher;
    bool m_is10_10OrHigher;
    bool m_is10_11OrHigher;
    bool m_is10_12OrHigher;
    bool m_is10_13OrHigher;
    bool m_is10_14OrHigher;
};
