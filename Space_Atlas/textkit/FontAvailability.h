#pragma once

#include "Space_Atlas/textkit/NamedFont.h"

// Whether a named font is installed. The installed fonts decide the font resolution, so the
// resolution takes this as a parameter and tests give it their own answer.
class FontAvailability {
public:
    virtual ~FontAvailability() = default;
    virtual bool hasFont(const NamedFont& font) const = 0;

    // The fonts of this system: the family itself (never a substitute that fontconfig would
    // pick for it) with a face of the font's weight.
    static const FontAvailability& installed();
};
