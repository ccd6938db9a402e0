/*
 * Sends drags with several kinds of data to two drop areas and checks what they answer, draw and
 * pass on to their collection. A fake collection decides by data format whether it takes a drag
 * and counts the calls it gets. CollectionDropView adds a hover state to that answer and turns an
 * accepted drag into a copy or a link, while DropView is checked for plain forwarding. The event
 * test follows the order of a real drag: enter, move, then a leave if it was refused or a drop if
 * it was taken.
 */
#include "Space_Atlas/operations/CollectionDropView.h"
#include "Space_Atlas/operations/CollectionProtocol.h"
#include "Space_Atlas/operations/DropView.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A collection that takes the drags of the types it is told to.
class FakeCollection : public CollectionProtocol {
public:
    // Starts with the application's own item type. Tests append further formats, so item data
    // stays accepted.
    QStringList acceptedTypes { QLatin1String(ItemPathsPasteboard::itemDataType) };
    int entered = 0;
    int exited = 0;
    int performed = 0;

    Qt::DropAction draggingEntered(const QMimeData& data) override
    {
        ++entered;
        // The answer is copy even when the source does not offer it, so fitting it to the offered
        // actions is left to the view.
        return accepts(data) ? Qt::CopyAction : Qt::IgnoreAction;
    }
    void draggingExited() override { ++exited; }
    bool performDragOperation(const QMimeData& data) override
    {
        // Counted before the format is checked, so a count of zero means that the view never asked
        // and not merely that the drop was refused.
        ++performed;
        return accepts(data);
    }

private:
    bool accepts(const QMimeData& data) const
    {
        for (const QString& type : acceptedTypes) {
            if (data.hasFormat(type))
                return true;
        }
        return false;
    }
};

enum class Payload { items, fileManagerFolder, fileManagerFile, plainText };

std::unique_ptr<QMimeData> payload(Payload kind)
{
    auto data = std::make_unique<QMimeData>();
    switch (kind) {
    case Payload::items:
        data->setData(QLatin1String(ItemPathsPasteboard::itemDataType), "paths");
        break;
    case Payload::fileManagerFolder:
        // QMimeData keeps URLs under the format text/uri-list, which is the one a test adds to let
        // the collection take them.
        data->setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp")) });
        break;
    case Payload::fileManagerFile:
        data->setUrls({ QUrl::fromLocalFile(QStringLiteral("/etc/hostname")) });
        break;
    case Payload::plainText:
        data->setText(QStringLiteral("text"));
        break;
    }
    return data;
}

struct DropCase {
    const char* name;
    Payload kind;
    // What the source of the drag allows. The view's answer has to be one of these.
    Qt::DropActions offered;
    bool collectionTakesUrls;
    Qt::DropAction expected; // IgnoreAction: refused
    // Kept apart from the expected action, because a refused drag can still light up the area.
    bool hover;
};

class CollectionDropAcceptance : public ::testing::TestWithParam<DropCase> { };

TEST_P(CollectionDropAcceptance, TakesDropsAsCopyOrLinkNeverMove)
{
    const DropCase& c = GetParam();
    auto collection = std::make_shared<FakeCollection>();
    if (c.collectionTakesUrls)
        collection->acceptedTypes << QStringLiteral("text/uri-list");
    CollectionDropView view;
    view.setController(collection);
    view.resize(200, 40);
    // The events hold only a pointer to this data, so it has to live until the last of them is
    // sent.
    const auto data = payload(c.kind);

    QDragEnterEvent enter(QPoint(10, 10), c.offered, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    EXPECT_EQ(view.isEntered(), c.hover);
    QDragMoveEvent move(QPoint(12, 10), c.offered, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    EXPECT_EQ(move.isAccepted(), c.expected != Qt::IgnoreAction);
    // Qt sends no drop to a widget that refused the drag, so a refused case ends with a leave.
    if (c.expected == Qt::IgnoreAction) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&view, &leave);
        EXPECT_EQ(collection->performed, 0);
    } else {
        EXPECT_EQ(move.dropAction(), c.expected);
        QDropEvent drop(QPointF(12, 10), c.offered, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), c.expected);
        // A source that is told move may delete its originals, so move must not be the answer even
        // when it is offered.
        EXPECT_NE(drop.dropAction(), Qt::MoveAction);
        EXPECT_EQ(collection->performed, 1);
    }
    // Holds for both ways out: the leave after a refusal and the drop itself must each end the
    // hover.
    EXPECT_FALSE(view.isEntered());
}

constexpr Qt::DropActions fileManagerOffer = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Copy wins when it is offered. With move and link the answer is link, and with move alone nothing
// usable is left, so the drag is refused. The function at the end names each test after its case,
// so the names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Drags, CollectionDropAcceptance,
    ::testing::Values(DropCase { "ItemsAsCopy", Payload::items, Qt::CopyAction | Qt::MoveAction, false,
                          Qt::CopyAction, true },
        DropCase {
            "ItemsAsLink", Payload::items, Qt::MoveAction | Qt::LinkAction, false, Qt::LinkAction, true },
        DropCase { "ItemsOnlyMovable", Payload::items, Qt::MoveAction, false, Qt::IgnoreAction, true },
        // The collection takes only item data: the file manager's drags are refused, yet hover.
        DropCase {
            "FolderRefused", Payload::fileManagerFolder, fileManagerOffer, false, Qt::IgnoreAction, true },
        DropCase { "FileRefused", Payload::fileManagerFile, fileManagerOffer, false, Qt::IgnoreAction, true },
        // A collection that took them would still get a copy or a link, never a move.
        DropCase { "FolderAsCopy", Payload::fileManagerFolder, fileManagerOffer, true, Qt::CopyAction, true },
        DropCase { "FileAsLink", Payload::fileManagerFile, Qt::MoveAction | Qt::LinkAction, true,
            Qt::LinkAction, true },
        DropCase {
            "FolderOnlyMovable", Payload::fileManagerFolder, Qt::MoveAction, true, Qt::IgnoreAction, true },
        // Types the area never registered do not reach the collection.
        DropCase { "PlainText", Payload::plainText, fileManagerOffer, true, Qt::IgnoreAction, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollectionDropView, WithoutCollectionRefusesEverythingAndNeverHovers)
{
    CollectionDropView view;
    const auto data = payload(Payload::items);
    EXPECT_EQ(view.draggingEntered(*data), Qt::IgnoreAction);
    EXPECT_FALSE(view.isEntered());
    EXPECT_FALSE(view.performDragOperation(*data));
    // The same drag is sent as an event too, so both the direct calls and the way in through Qt
    // are covered without a collection.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    EXPECT_FALSE(view.isEntered());
}

TEST(CollectionDropView, ExitAndEndClearTheHoverAndExitTellsTheCollection)
{
    auto collection = std::make_shared<FakeCollection>();
    CollectionDropView view;
    view.setController(collection);
    const auto data = payload(Payload::fileManagerFolder);
    // The fake does not take URLs here, so the drag is refused while the hover still comes on.
    EXPECT_EQ(view.draggingEntered(*data), Qt::IgnoreAction);
    EXPECT_TRUE(view.isEntered());
    view.draggingExited();
    EXPECT_FALSE(view.isEntered());
    EXPECT_EQ(collection->exited, 1);
    view.draggingEntered(*data);
    // Ending clears the hover as an exit does but does not tell the collection, whose exit count
    // stays at 1.
    view.draggingEnded();
    EXPECT_FALSE(view.isEntered());
    EXPECT_EQ(collection->exited, 1);
    // A refused drop leaves the normal gradient.
    view.draggingEntered(*data);
    EXPECT_FALSE(view.performDragOperation(*data));
    EXPECT_FALSE(view.isEntered());
}

TEST(CollectionDropView, DrawsTheDashedFrameOverTheHoverGradient)
{
    auto collection = std::make_shared<FakeCollection>();
    CollectionDropView view;
    view.setController(collection);
    view.resize(240, 60);
    EXPECT_EQ(view.titleLabel()->stringValue(), "Drop Files Here");
    auto render = [&view] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        // Starting from full transparency makes the alpha of a pixel show just what the view has
        // drawn there.
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the window's background out of the
        // image, where it would cover the alpha values.
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage normal = render();
    const auto data = payload(Payload::items);
    view.draggingEntered(*data);
    const QImage hover = render();

    // Inside, near the left end, the gradient's first stop: gradient 5 normally, 4 on hover.
    const QPoint inside(3, 30);
    const QColor normalStart = FigmaColor(FigmaColor::gradient_5_gradientcomponent0).color();
    const QColor hoverStart = FigmaColor(FigmaColor::gradient_4_gradientcomponent0).color();
    EXPECT_NEAR(normal.pixelColor(inside).alpha(), normalStart.alpha(), 4);
    EXPECT_NEAR(hover.pixelColor(inside).alpha(), hoverStart.alpha(), 4);
    EXPECT_NE(normal.pixelColor(inside), hover.pixelColor(inside));

    // The top edge is dashed: drawn and undrawn runs alternate along it.
    int changes = 0;
    bool previous = normal.pixelColor(10, 0).alpha() > 0;
    for (int x = 10; x < 200; ++x) {
        // Row 3 lies below the frame and shows the gradient alone, so a dash is where row 0 is
        // more opaque than row 3. The start value above uses a simpler test, which can shift the
        // count by one at most.
        const bool drawn = normal.pixelColor(x, 0).alpha() > normal.pixelColor(x, 3).alpha();
        changes += drawn != previous;
        previous = drawn;
    }
    // The loop covers 190 pixels, so 20 changes mean runs of about nine pixels or less on average.
    // A solid line would give one change at most.
    EXPECT_GE(changes, 20);
}

TEST(DropView, ForwardsEveryStepToTheCollection)
{
    auto collection = std::make_shared<FakeCollection>();
    DropView view;
    view.setMcontr(collection);
    const auto items = payload(Payload::items);
    EXPECT_EQ(view.draggingEntered(*items), Qt::CopyAction);
    view.draggingExited();
    EXPECT_TRUE(view.performDragOperation(*items));
    // Each count comes from one direct call above. The event below is sent after these checks,
    // since it enters the collection again.
    EXPECT_EQ(collection->entered, 1);
    EXPECT_EQ(collection->exited, 1);
    EXPECT_EQ(collection->performed, 1);

    QDragEnterEvent enter(
        QPoint(1, 1), Qt::MoveAction | Qt::CopyAction, items.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    DropView lone;
    // Without a collection there is nobody to ask, so the area refuses the drag and the drop.
    EXPECT_EQ(lone.draggingEntered(*items), Qt::IgnoreAction);
    EXPECT_FALSE(lone.performDragOperation(*items));
}

} // namespace
