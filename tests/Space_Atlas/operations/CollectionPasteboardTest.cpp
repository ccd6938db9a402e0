/*
 * Checks how paths enter and leave the collection by pasteboard or drag. Item data is read as
 * paths, looked up in the tree and filtered before anything is added, while the collection writes
 * its own data under another type that it does not read back. Malformed data and plain text add
 * nothing. The drag tests also follow the highlight, which must be off again after leaving or
 * dropping.
 */
#include "CollectionFixture.h"

#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QMimeData>
#include <gtest/gtest.h>

// Pasted or dropped paths go through the tree and the selection rule again: volume roots,
// hidden items (while refused), collected items and unknown paths drop out without a word.
TEST(CollectionPasteboard, PastedPathsAreResolvedAndFiltered)
{
    for (bool allowHidden : { false, true }) {
        SCOPED_TRACE(allowHidden ? "hidden allowed" : "hidden refused");
        // Lives for one pass and is destroyed after the fixture, so the next pass starts with its
        // own value.
        HiddenFilesSetting setting(allowHidden);
        CollectionFixture fixture;
        fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.a) });
        QMimeData pasteboard;
        // Of these eight paths b gets in on both passes and the two hidden ones on the second. The
        // other five drop out: the root, a and the x inside it, nowhere and /usr.
        ItemPathsPasteboard::write(pasteboard, ItemPathsPasteboard::itemDataType,
            { "/mnt/disk", "/mnt/disk/b", "/mnt/disk/a/x", "/mnt/disk/a", "/mnt/disk/.hid",
                "/mnt/disk/.dot/in", "/mnt/disk/nowhere", "/usr" });
        // True although at least five paths drop out: one accepted path is enough.
        EXPECT_TRUE(fixture.collection->pasteboard().readSelectionFromPasteboard(pasteboard));
        QStringList expected = { "/mnt/disk/a", "/mnt/disk/b" };
        if (allowHidden)
            expected << "/mnt/disk/.hid"
                     << "/mnt/disk/.dot/in";
        EXPECT_EQ(fixture.entryPaths(), expected);
        // Adding a and x directly through the model would bring up an alert for each.
        EXPECT_TRUE(fixture.alerts->shown.empty());
        fixture.expectInvariants();
    }
}

TEST(CollectionPasteboard, PasteboardRoundTripThroughTheCollectionsOwnData)
{
    CollectionFixture fixture;
    fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.x), fixture.ref(fixture.b) });
    QByteArrayList paths;
    ASSERT_TRUE(fixture.collection->model().getPathsArray(paths));
    QMimeData written;
    ASSERT_TRUE(fixture.collection->pasteboard().writeFilePaths(paths, written));
    // The plain text has one path per line; the typed data gives back the same byte paths.
    EXPECT_EQ(written.text(), "/mnt/disk/a/x\n/mnt/disk/b");
    EXPECT_EQ(ItemPathsPasteboard::read(written, ItemPathsPasteboard::collectedDataType), paths);
    // The collection reads the items' data of the diagram and the lists, not its own.
    EXPECT_FALSE(fixture.collection->pasteboard().readSelectionFromPasteboard(written));

    // A second collection with its own tree: the data carries paths and not objects, so it
    // resolves there too and keeps its order.
    CollectionFixture other;
    QMimeData dragged;
    ItemPathsPasteboard::write(dragged, ItemPathsPasteboard::itemDataType, paths);
    EXPECT_TRUE(other.collection->pasteboard().readSelectionFromPasteboard(dragged));
    EXPECT_EQ(other.entryPaths(), RecordingDiagram::decoded(paths));

    QMimeData none;
    // With no paths nothing is written, not even an empty format.
    EXPECT_FALSE(fixture.collection->pasteboard().writeFilePaths({}, none));
    EXPECT_TRUE(none.formats().isEmpty());
}

TEST(CollectionPasteboard, HostilePasteboardsAddNothing)
{
    CollectionFixture fixture;
    const QByteArray header = "SpaceAtlasPaths 1 1\n";
    // In order: a byte that is not valid UTF-8, a path without a leading slash, a path with a ".."
    // component, data longer than maxDataBytes, and data without the header. The closing zero byte
    // is appended separately because a string literal passed to QByteArray ends at its first zero.
    const QByteArray cases[] = {
        header + QByteArray("/mnt/disk/\xff") + '\0',
        header + QByteArray("mnt/disk/b") + '\0',
        header + QByteArray("/mnt/disk/a/../b") + '\0',
        header + "/mnt/disk/" + QByteArray(ItemPathsPasteboard::maxDataBytes, 'b') + '\0',
        QByteArray("bplist00\x01\x02/mnt/disk/b"),
    };
    for (const QByteArray& data : cases) {
        QMimeData pasteboard;
        pasteboard.setData(ItemPathsPasteboard::itemDataType, data);
        // A valid path as text beside the malformed data, which must not be used in its place.
        pasteboard.setText("/mnt/disk/b");
        // Entering goes by the type that is present, not by its content, so the drag is accepted
        // and the drop refuses.
        EXPECT_EQ(fixture.collection->dropTarget()->draggingEntered(pasteboard), Qt::CopyAction);
        EXPECT_FALSE(fixture.collection->dropTarget()->performDragOperation(pasteboard));
        // A failed drop has to switch the highlight off as well.
        EXPECT_FALSE(fixture.collection->dropTarget()->shouldDrawHighLite());
    }
    QMimeData textOnly;
    textOnly.setText("/mnt/disk/b");
    // Text alone is turned away on entering, so no highlight appears, and a drop that comes anyway
    // adds nothing.
    EXPECT_EQ(fixture.collection->dropTarget()->draggingEntered(textOnly), Qt::IgnoreAction);
    EXPECT_FALSE(fixture.collection->dropTarget()->shouldDrawHighLite());
    EXPECT_FALSE(fixture.collection->dropTarget()->performDragOperation(textOnly));
    EXPECT_TRUE(fixture.entryPaths().isEmpty());
    EXPECT_FALSE(fixture.b->isCollected());
}

TEST(CollectionPasteboard, DropOfItemDataAddsAndClearsTheHighlight)
{
    CollectionFixture fixture;
    QMimeData dragged;
    ItemPathsPasteboard::write(dragged, ItemPathsPasteboard::itemDataType, { "/mnt/disk/b" });
    EXPECT_EQ(fixture.collection->dropTarget()->draggingEntered(dragged), Qt::CopyAction);
    EXPECT_TRUE(fixture.collection->dropTarget()->shouldDrawHighLite());
    // Leaving clears the highlight and adds nothing, so the drag enters again before the drop.
    fixture.collection->dropTarget()->draggingExited();
    EXPECT_FALSE(fixture.collection->dropTarget()->shouldDrawHighLite());
    fixture.collection->dropTarget()->draggingEntered(dragged);
    EXPECT_TRUE(fixture.collection->dropTarget()->performDragOperation(dragged));
    EXPECT_FALSE(fixture.collection->dropTarget()->shouldDrawHighLite());
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/b" }));
}
