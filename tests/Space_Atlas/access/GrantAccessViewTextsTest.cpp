// The Disk Access tab's texts against their shipped English table (see TextClassChecks.h).
#include "Space_Atlas/access/GrantAccessViewLocalizable.h"
#include "Space_Atlas/texts/TextClassChecks.h"

#include <gtest/gtest.h>

namespace {

using Texts = GrantAccessViewLocalizable;

const QString name = QStringLiteral("Space <Atlas>");

// clang-format off
#define TEXT_OF(call) textclasscheck::Accessor { #call, [] { return call; } }
// clang-format on

const textclasscheck::TextClass grantAccessViewTexts {
    "GrantAccessViewLocalizable",
    TextBundle::Shared::Main,
    {},
    {
        TEXT_OF(Texts::readableTitleWithAppName(name)),
        TEXT_OF(Texts::readableDescription()),
        TEXT_OF(Texts::unreadableTitle()),
        TEXT_OF(Texts::unreadableDescriptionWithAppName(name)),
        TEXT_OF(Texts::unreadableAdvice()),
    },
};

#undef TEXT_OF

TEST(GrantAccessViewTexts, EveryAccessorReadsItsOwnTableAndTheTableHoldsNoOtherKey)
{
    textclasscheck::expectEveryAccessorReadsItsOwnTable(grantAccessViewTexts);
}

TEST(GrantAccessViewTexts, TheEnglishTableSaysWhatTheCodeSays)
{
    textclasscheck::expectTheEnglishTableSaysWhatTheCodeSays(grantAccessViewTexts);
}

} // namespace
