#pragma once

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "VLCocoaPackage/TextAttributes.h"
#include "foundation/gui/AttributedString.h"

#include <QString>

// Styled text of the volume list and its header: plain outside text (a name, a path, a
// size) in a design colour and text style, truncated at the tail, with the style's own kern.
namespace VolumeListText {

AttributedString styled(const QString& plainText, FigmaColor color, FigmaTextStyle style,
    TextAttributes::TextAlignment alignment = TextAttributes::TextAlignment::Left);
// The same for tagged text whose outside parts are escaped already.
AttributedString styledMarkup(const QString& markup, FigmaColor color, FigmaTextStyle style,
    TextAttributes::TextAlignment alignment = TextAttributes::TextAlignment::Left);

} // namespace VolumeListText
