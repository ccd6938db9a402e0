// The Disk Access tab's texts against their shipped English table (see TextClassChecks.h).
#include "Space_Atlas/access/GrantAccessViewLocalizable.h"
#include "Space_Atlas/texts/TextClassChecks.h"

#include <gtest/gtest.h>

namespace {

using ViewTexts = GrantAccessViewLocalizable;

// Angle brackets have a meaning in rich text, so the two texts that take the name are read with
// characters that markup handling would change.
const QString viewAppName = QStringLiteral("Space <Atlas>");

// clang-format off
#define TEXT_OF(call) textclasscheck::Accessor { #call, [] { return call; } }
// clang-format on

const textclasscheck::TextClass grantAccessViewTexts {
    "GrantAccessViewLocalizable",
    TextBundle::Shared::Main,
    {},
    {
        TEXT_OF(ViewTexts::readableTitleWithAppName(viewAppName)),
        TEXT_OF(ViewTexts::readableDescription()),
        TEXT_OF(ViewTexts::unreadableTitle()),
        TEXT_OF(ViewTexts::unreadableDescriptionWithAppName(viewAppName)),
        TEXT_OF(ViewTexts::unreadableAdvice()),
    },
};

#undef TEXT_OF

// Walks the entries of grantAccessViewTexts; a new accessor of the view's texts has to be listed
// there to be checked at all.
TEST(GrantAccessViewTexts, EveryAccessorReadsItsOwnTableAndTheTableHoldsNoOtherKey)
{
    textclasscheck::expectEveryAccessorReadsItsOwnTable(grantAccessViewTexts);
}

// Reads the same list, with the bracketed name filled into the title and the description that take
// one.
TEST(GrantAccessViewTexts, TheEnglishTableSaysWhatTheCodeSays)
{
    textclasscheck::expectTheEnglishTableSaysWhatTheCodeSays(grantAccessViewTexts);
}

} // namespace
