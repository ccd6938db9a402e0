/*
 * Composes the two-line text from the subclass's url() and description(), with the link fully
 * percent-encoded.
 */
#include "foundation/gui/DescribedLink.h"

QString DescribedLink::fullDescription() const
{
    const std::optional<QUrl> link = url();
    const QString linkText = link ? link->toString(QUrl::FullyEncoded) : QStringLiteral("No link provided");
    return QStringLiteral("URL: ") + linkText + QStringLiteral("\nDescription: ") + description();
}
