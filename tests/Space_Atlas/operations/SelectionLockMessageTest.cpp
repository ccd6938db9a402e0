/*
 * Feeds lock reasons through SelectionAvailabilityType::locked() into
 * SelectionLockMessage::lockMessage() and compares each result with the text it must give.
 */
#include "Space_Atlas/operations/SelectionLockMessage.h"

#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"

#include <gtest/gtest.h>

TEST(SelectionLockMessage, EachReasonHasItsFolderOrFileText)
{
    using Kind = SelectionLockReason::Kind;
    using Texts = VolumeContentContainerLocalizable;
    // In the pairs, true picks the folder wording and false the file wording; topSelected,
    // specialSystemItem and isCloudStored leave the flag at its default.
    const struct {
        SelectionLockReason reason;
        QString text;
    } cases[] = {
        { { Kind::isHidden, true }, Texts::folderIsHiddenInfoMessage() },
        { { Kind::isHidden, false }, Texts::fileIsHiddenInfoMessage() },
        { { Kind::isTopHidden, true }, Texts::folderIsLocatedInHiddenFolderInfoMessage() },
        { { Kind::isTopHidden, false }, Texts::fileIsLocatedInHiddenFolderInfoMessage() },
        { { Kind::isSystem, true }, Texts::folderRequiredForTheSystemInfoMessage() },
        { { Kind::isSystem, false }, Texts::fileRequiredForTheSystemInfoMessage() },
        { { Kind::topSelected }, Texts::fileLocatedInTheSelectedFolderInfoMessage() },
        { { Kind::specialSystemItem }, QString() },
        { { Kind::isCloudStored }, Texts::isCloudStoredFileInfoMessage() },
        { { Kind::inaccessible, true }, Texts::inaccessibleFolderLabel() },
    };
    for (const auto& test : cases) {
        const auto message
            = SelectionLockMessage::lockMessage(SelectionAvailabilityType::locked(test.reason));
        // A locked item has a message even where its text is empty, as for specialSystemItem, so
        // presence is asserted before the value is read.
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, test.text);
    }
    EXPECT_TRUE(Texts::fileIsHiddenInfoMessage().contains("<w>"));
    // An available item has no message at all, which is not the same as the empty text above.
    EXPECT_FALSE(SelectionLockMessage::lockMessage(SelectionAvailabilityType::available()).has_value());
}
