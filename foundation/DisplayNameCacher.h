#pragma once

#include "foundation/Atomic.h"
#include "foundation/VLCalculationCacher.h"

#include <QString>

#include <functional>

// Remembers the display name of each path (keyed by the text as given, never refreshed),
// so a long list asks the file system once per path. With useSimplified on it answers
// the last path component and leaves the cache alone. Safe from any thread.
class DisplayNameCacher {
public:
    using DisplayNameFunction = std::function<QString(const QString& path)>;

    static DisplayNameCacher& shared();

    explicit DisplayNameCacher(DisplayNameFunction displayName = fileManagerDisplayName);

    bool useSimplified() const { return m_useSimplified.wrappedValue(); }
    void setUseSimplified(bool useSimplified) { m_useSimplified.setWrappedValue(useSimplified); }

    QString displayNameAtPath(const QString& path);

    // The name a file manager shows for the item: its file name, "/" for the root.
    static QString fileManagerDisplayName(const QString& path);

private:
    VLCalculationCacher<QString, QString> m_cache;
    Atomic<bool> m_useSimplified { false };
};

// The shared cacher's display name of a path.
QString vl_displayNameAtPath(const QString& path);
