// The access alerts' texts against their shipped English table (see TextClassChecks.h).
#include "Space_Atlas/access/GrantAccessAlertManagerLocalizable.h"
#include "Space_Atlas/texts/TextClassChecks.h"

#include <gtest/gtest.h>

namespace {

using Texts = GrantAccessAlertManagerLocalizable;

// At namespace scope because the lambdas TEXT_OF makes capture nothing: a local variable used
// there would not compile.
const QString name = QStringLiteral("Old Photos");
// Two paths joined by a newline. The same value goes to the one-folder and the many-folders
// accessor, so both are read with a two-line argument.
const QString paths = QStringLiteral("/home/kim/Old Photos\n/home/kim/Mail");

// clang-format off
#define TEXT_OF(call) textclasscheck::Accessor { #call, [] { return call; } }
// clang-format on

const textclasscheck::TextClass grantAccessTexts {
    "GrantAccessAlertManagerLocalizable",
    TextBundle::Shared::Main,
    {},
    {
        TEXT_OF(Texts::gaamshowRescanAdviceAfterGrantingAccessRescanBtn()),
        TEXT_OF(Texts::gaamshowRescanAdviceAfterGrantingAccessLaterBtn()),
        TEXT_OF(Texts::gaamshowRescanAdviceAfterGrantingAccessM()),
        TEXT_OF(Texts::gaamshowRescanAdviceAfterGrantingAccessI()),
        TEXT_OF(Texts::gaamShowGrantAccessRequiredToScanGrantAccessBtn()),
        TEXT_OF(Texts::gaamShowGrantAccessRequiredToScanMVolume()),
        TEXT_OF(Texts::gaamShowGrantAccessRequiredToScanIVolumeForName(name)),
        TEXT_OF(Texts::gaamShowGrantAccessRequiredToScanMFolder()),
        TEXT_OF(Texts::gaamShowGrantAccessRequiredToScanIFolderForName(name)),
        TEXT_OF(Texts::gaamShowGrantAccessMOneFolder()),
        TEXT_OF(Texts::gaamShowGrantAccessIOneFolderForPath(paths)),
        TEXT_OF(Texts::gaamShowGrantAccessManyFoldersM()),
        TEXT_OF(Texts::gaamShowGrantAccessIManyFolderForPath(paths)),
    },
};

#undef TEXT_OF

// Both tests walk the one list in grantAccessTexts, so an accessor missing there reaches neither
// check. Each entry pairs the call's source text, made by #call, with a lambda that runs the call
// only when asked.
TEST(GrantAccessAlertTexts, EveryAccessorReadsItsOwnTableAndTheTableHoldsNoOtherKey)
{
    textclasscheck::expectEveryAccessorReadsItsOwnTable(grantAccessTexts);
}

// Uses the same entries, so accessors that take an argument are read with the sample name or paths
// above.
TEST(GrantAccessAlertTexts, TheEnglishTableSaysWhatTheCodeSays)
{
    textclasscheck::expectTheEnglishTableSaysWhatTheCodeSays(grantAccessTexts);
}

} // namespace
