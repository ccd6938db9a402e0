/*
 * Finds the resource folder once, keeps its path and loads images from it by bare name.
 */
#include "VLCocoaPackage/PackageBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

std::optional<QString> PackageBundle::locate(const QStringList& candidateFolders)
{
    for (const QString& folder : candidateFolders) {
        if (!QFileInfo(folder).isDir())
            continue;
        const QString path = folder + QLatin1Char('/') + bundleFolderName();
        if (QFileInfo(path).isDir())
            return path;
    }
    return std::nullopt;
}

const PackageBundle& PackageBundle::shared()
{
    // Static initialisation runs the lookup exactly once, also under concurrent first calls.
    static const PackageBundle bundle = [] {
        // Compiled-in resources come first, as ":" gives ":/VLCocoaPackage"; a folder beside the
        // executable is the fallback. The application object must exist before the first call,
        // since applicationDirPath depends on it.
        const QStringList candidates { QStringLiteral(":"), QCoreApplication::applicationDirPath() };
        const std::optional<QString> path = locate(candidates);
        if (!path)
            qFatal("unable to find bundle named VLCocoaPackage_VLCocoaPackage");
        return PackageBundle(*path);
    }();
    return bundle;
}

ImagePtr PackageBundle::imageForResource(const QString& name) const
{
    // Refusing slashes keeps a lookup directly inside the images folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return nullptr;
    // The order matters: when both formats load, the SVG wins.
    for (const char* extension : { ".svg", ".png" }) {
        if (ImagePtr image
            = Image::fromFile(m_path + QStringLiteral("/images/") + name + QLatin1String(extension), name))
            return image;
    }
    return nullptr;
}
