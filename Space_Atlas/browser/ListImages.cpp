/*
 * Looks images up by name through a cache that is filled on demand and never emptied.
 */
#include "Space_Atlas/browser/ListImages.h"

#include <QHash>

ImagePtr ListImages::named(const QString& name)
{
    static QHash<QString, ImagePtr> loaded;
    const auto found = loaded.constFind(name);
    if (found != loaded.cend())
        return *found;
    ImagePtr image = Image::named(name);
    // A null result is stored too, so a missing name is looked up only once.
    loaded.insert(name, image);
    return image;
}

void ListImages::draw(QPainter& painter, const QString& name, const QRectF& target)
{
    if (const ImagePtr image = named(name))
        image->draw(painter, target);
}
