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

    const std::optional<QString>& version() const { return m_sMacOSVersion; }
    bool is_10_9_orHigher() const { return m_bIs_10_9_orHigher; }
    bool is_10_10_orHigher() const { return m_bIs_10_10_orHigher; }
    bool is_10_11_orHigher() const { return m_bIs_10_11_orHigher; }
    bool is_10_12_orHigher() const { return m_bIs_10_12_orHigher; }
    bool is_10_13_orHigher() const { return m_bIs_10_13_orHigher; }
    bool is_10_14_orHigher() const { return m_bIs_10_14_orHigher; }

    // Whether the system has `version` (numeric order of digit runs): with `orHigher` that
    // version or newer, with `orLower` only that version or older, with neither exactly it.
    bool isMacOSHasVersion(const std::optional<QString>& version, bool orLower, bool orHigher) const;

private:
    std::optional<QString> m_sMacOSVersion;
    bool m_bIs_10_9_orHigher;
    bool m_bIs_10_10_orHigher;
    bool m_bIs_10_11_orHigher;
    bool m_bIs_10_12_orHigher;
    bool m_bIs_10_13_orHigher;
    bool m_bIs_10_14_orHigher;
};
