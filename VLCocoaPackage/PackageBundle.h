#pragma once

#include "VLCocoaPackage/Image.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

// The kit's own resources (the images of its windows and views), compiled in under
// ":/VLCocoaPackage". Found once, on first use; a build without them cannot draw its
// windows, so a missing bundle stops the program.
class PackageBundle {
public:
    static const PackageBundle& shared();

    // The first candidate folder that holds the bundle folder, as the bundle's path.
    static std::optional<QString> locate(const QStringList& candidateFolders);
    static QString bundleFolderName() { return QStringLiteral("VLCocoaPackage"); }

    const QString& path() const { return m_path; }
    // "images/<name>.svg" or "images/<name>.png" of the bundle; null when there is none.
    ImagePtr imageForResource(const QString& name) const;

private:
    explicit PackageBundle(QString path)
        : m_path(std::move(path))
    {
    }
    QString m_path;
};
