/*
 * Answers from Qt's font database, anew on every call, whether a family has an upright face of
 * exactly the wanted weight.
 */
#include "Space_Atlas/textkit/FontAvailability.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace {

class InstalledFontAvailability : public FontAvailability {
public:
    bool hasFont(const NamedFont& font) const override
    {
        if (!QFontDatabase::families().contains(font.family, Qt::CaseInsensitive))
            return false;
        const QStringList styles = QFontDatabase::styles(font.family);
        // A bold italic face alone does not satisfy a request for bold, and a family without
        // styles gives false.
        return std::any_of(styles.cbegin(), styles.cend(), [&](const QString& style) {
            return QFontDatabase::weight(font.family, style) == font.weight
                && !QFontDatabase::italic(font.family, style);
        });
    }
};

} // namespace

const FontAvailability& FontAvailability::installed()
{
    static const InstalledFontAvailability availability;
    return availability;
}
