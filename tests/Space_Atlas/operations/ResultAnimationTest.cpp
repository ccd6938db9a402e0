/*
 * Checks the timelines of the success scene and of the container that plays it over a sheet. A
 * manual clock fixes the moment an animation starts, and layer values are then read at chosen
 * offsets from it, so nothing waits for real time. The later tests put the container over two
 * labels in a window and follow the views through being hidden, pictured, shown again and left
 * alone when no picture can be taken. Delayed work there runs on a fake scheduler that the tests
 * advance.
 */
#include "Space_Atlas/operations/RemoveAnimationContainer.h"
#include "Space_Atlas/operations/SuccessRemoveResultsAnimationView.h"
#include "VLCocoaPackage/Image.h"
#include "support/FakeScheduler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A clock the test moves by hand, shared by every layer.
struct ManualClock {
    // Held by shared pointer so that the clock functions handed out and the test read and write
    // the same number. It starts at 100, so a time counted from zero by mistake would show.
    std::shared_ptr<double> now = std::make_shared<double>(100.0);
    AnimationLayer::Clock clock() const
    {
        // The pointer is copied into the function, which therefore follows later changes and stays
        // usable even after this struct is gone.
        return [now = now] { return *now; };
    }
};

// Reads an animated value at an absolute time without moving the clock. Callers pass the start
// time plus an offset, for example t0 + 0.8.
double valueAt(const ResultSceneLayer* layer, const char* keyPath, double time)
{
    return layer->layer().presentationValue(QString::fromLatin1(keyPath), time).toDouble();
}

TEST(SuccessScene, TimelineAndPlacementInA400PointView)
{
    ManualClock clock;
    SuccessRemoveResultsAnimationView view;
    view.resize(400, 480);
    // The clock goes in before showResults(), so that the scene starts at the manual time that t0
    // takes below.
    view.setClock(clock.clock());
    view.showResults(
        QStringLiteral("<b>1.5</b> MB"), QStringLiteral("You just successfully removed 3 files"), 0.0);
    ASSERT_EQ(view.sceneLayers().size(), 7u);
    const double t0 = *clock.now;

    const ResultSceneLayer* circle = view.sceneLayer(QStringLiteral("circle bg"));
    // The two samples enclose the start of the fade: still fully transparent at 0.76 and already
    // visible at 0.80.
    EXPECT_EQ(valueAt(circle, "opacity", t0 + 0.76), 0.0);
    EXPECT_GT(valueAt(circle, "opacity", t0 + 0.80), 0.0);
    // The circle grows past its final size, 225 at 1.25 seconds, and then settles at 195.
    EXPECT_DOUBLE_EQ(valueAt(circle, "bounds.size.width", t0 + 1.25), 225.0);
    EXPECT_DOUBLE_EQ(valueAt(circle, "bounds.size.width", t0 + 5), 195.0);

    const ResultSceneLayer* size = view.sceneLayer(QStringLiteral("removed size"));
    EXPECT_LT(valueAt(size, "opacity", t0 + 2.6), 1.0);
    EXPECT_DOUBLE_EQ(valueAt(size, "opacity", t0 + 2.664053), 1.0);
    // The size text starts enlarged at 1.2, swells to nearly 1.4 shortly before it is fully
    // opaque, and ends at its natural scale of 1.
    EXPECT_DOUBLE_EQ(valueAt(size, "transform", t0 + 1), 1.2);
    EXPECT_GT(valueAt(size, "transform", t0 + 2.27), 1.39);
    EXPECT_DOUBLE_EQ(valueAt(size, "transform", t0 + 3), 1.0);
    EXPECT_DOUBLE_EQ(valueAt(size, "position.y", t0 + 3), 371.0);

    // The right stroke's opacity runs to two and is full halfway.
    const ResultSceneLayer* right = view.sceneLayer(QStringLiteral("right side check"));
    EXPECT_GE(valueAt(right, "opacity", t0 + 1.662624), 0.999);
    EXPECT_DOUBLE_EQ(valueAt(right, "bounds.size.height", t0 + 2), 62.0);

    // Centred at x = 200; the message line spans from 0, the congratulation line from 1.
    *clock.now = t0 + 3;
    EXPECT_DOUBLE_EQ(
        view.sceneLayer(QStringLiteral("shadow dissapearing"))->presentationFrame().center().x(), 200.0);
    EXPECT_DOUBLE_EQ(circle->presentationFrame().center().x(), 200.0);
    EXPECT_DOUBLE_EQ(size->presentationFrame().center().x(), 200.0);
    const QRectF message
        = view.sceneLayer(QStringLiteral("youJustSuccesfullyRemovedLayer"))->presentationFrame();
    EXPECT_EQ(message.left(), 0.0);
    EXPECT_EQ(message.width(), 400.0);
    EXPECT_EQ(view.sceneLayer(QStringLiteral("congratulations"))->presentationFrame().left(), 1.0);
    EXPECT_EQ(view.sceneLayer(QStringLiteral("congratulations"))->text.string(), "Congratulations!");
}

TEST(SuccessScene, ADelayShiftsEveryOffset)
{
    ManualClock clock;
    SuccessRemoveResultsAnimationView view;
    view.setClock(clock.clock());
    view.showResults(QStringLiteral("<b>1</b> KB"), QStringLiteral("done"), 0.5);
    EXPECT_EQ(view.showResultsDelay(), 0.5);
    const ResultSceneLayer* circle = view.sceneLayer(QStringLiteral("circle bg"));
    // Without a delay the circle appears between 0.76 and 0.80. Half a second later that is
    // between 1.26 and 1.30, so 1.2 is still before the fade and 1.3 just after its start.
    EXPECT_EQ(valueAt(circle, "opacity", *clock.now + 1.2), 0.0);
    EXPECT_GT(valueAt(circle, "opacity", *clock.now + 1.3), 0.0);
}

TEST(SuccessScene, AMissingImageSkipsTheSceneAndTheProgramGoesOn)
{
    // The image folders are shared by the whole program, so the old list is kept and put back
    // before the first expectation can fail.
    const QStringList folders = Image::namedImageFolders();
    QTemporaryDir empty;
    Image::setNamedImageFolders({ empty.path() });
    SuccessRemoveResultsAnimationView view;
    view.showResults(QStringLiteral("<b>1</b> KB"), QStringLiteral("done"), 0.0);
    Image::setNamedImageFolders(folders);
    EXPECT_TRUE(view.sceneLayers().empty());
    // Painting the view once shows that a skipped scene leaves it able to draw.
    view.resize(100, 100);
    EXPECT_FALSE(view.grab().isNull());
}

// A small window with the two views a sheet pictures and the container laid over them. The
// scheduler is declared first and so destroyed last, which keeps the container's pointer to it
// valid while the window deletes its children.
struct Sheet {
    FakeScheduler scheduler;
    ManualClock clock;
    QWidget window;
    QLabel* content = new QLabel(QStringLiteral("items"), &window);
    QLabel* description = new QLabel(QStringLiteral("Review and confirm"), &window);
    // The container goes away by itself after hiding. QPointer turns null at that moment, which is
    // how a test can tell.
    QPointer<RemoveAnimationContainer> container = new RemoveAnimationContainer(&scheduler, &window);
    int completions = 0;

    Sheet()
    {
        window.resize(500, 500);
        description->setGeometry(20, 10, 300, 20);
        content->setGeometry(20, 40, 460, 300);
        container->setGeometry(window.rect());
        container->setClock(clock.clock());
        container->setHideAnimationCompletion([this] { ++completions; });
        window.show();
    }
};

TEST(RemoveAnimation, SnapshotsOfTheHiddenViewsPlayAndTheButtonFadesIn)
{
    Sheet sheet;
    ASSERT_TRUE(sheet.container->animateResults(sheet.content, sheet.description, {}, {},
        QStringLiteral("<b>2</b> MB"), QStringLiteral("You just successfully removed 2 files")));
    EXPECT_TRUE(sheet.content->isHidden());
    EXPECT_TRUE(sheet.description->isHidden());
    const auto& layers = sheet.container->snapshotLayers();
    // The description's snapshot comes first and the content's second, and the checks below rely
    // on that order.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->name(), "review and confirm");
    EXPECT_EQ(layers[1]->name(), "Image Layer");
    // At the start a snapshot lies exactly where its view was, so the swap from view to picture
    // cannot be seen.
    EXPECT_EQ(layers[0]->presentationFrame().topLeft(), QPointF(20, 10));

    const double t0 = *sheet.clock.now;
    const ResultSceneLayer& button = sheet.container->buttonLayer();
    EXPECT_EQ(valueAt(&button, "opacity", t0 + 0.9), 0.0);
    // The button waits 20 points off its place while it is transparent, then slides in as it fades
    // and has arrived at 1.39.
    EXPECT_DOUBLE_EQ(valueAt(&button, "transform", t0 + 0.9), -20.0);
    EXPECT_DOUBLE_EQ(valueAt(&button, "opacity", t0 + 1.39), 1.0);
    EXPECT_DOUBLE_EQ(valueAt(&button, "transform", t0 + 1.39), 0.0);
    // 500 is the height of the window, so by then the description's snapshot has travelled down to
    // its lower edge.
    EXPECT_DOUBLE_EQ(valueAt(layers[0].get(), "position.y", t0 + 1.0), 500.0);
    EXPECT_DOUBLE_EQ(valueAt(layers[1].get(), "opacity", t0 + 0.62), 0.0);
    EXPECT_EQ(sheet.container->resultsAnimationView()->showResultsDelay(), 0.01775216666666668);
    // The empty fade lists make the delayed group a no-op.
    sheet.scheduler.advance(600);
    // The end of the delayed work alone does not call the completion.
    EXPECT_EQ(sheet.completions, 0);
}

TEST(RemoveAnimation, ShowDetailsPressedEarlyRestoresTheViews)
{
    Sheet sheet;
    ASSERT_TRUE(sheet.container->animateResults(
        sheet.content, sheet.description, {}, {}, QStringLiteral("<b>2</b> MB"), QStringLiteral("done")));
    sheet.container->showDetailsButton()->click();
    EXPECT_FALSE(sheet.content->isHidden());
    EXPECT_FALSE(sheet.description->isHidden());
    EXPECT_EQ(sheet.completions, 1);
    ASSERT_TRUE(sheet.container);
    // Detached but not yet deleted: the container is still handling the click of its own button,
    // so its deletion has to wait for the event loop.
    EXPECT_EQ(sheet.container->parentWidget(), nullptr);
    // The delayed fade finds the container gone or harmless.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet.container);
    // Runs the work scheduled by animateResults() after the container has been deleted, which must
    // not touch it.
    sheet.scheduler.advance(1000);
}

TEST(RemoveAnimation, UnpicturableViewsLeaveTheSheetUntouched)
{
    Sheet sheet;
    // A label without a parent does not belong to the sheet's window, so the container cannot
    // place a picture of it.
    QLabel orphan(QStringLiteral("alone"));
    orphan.resize(50, 20);
    EXPECT_FALSE(sheet.container->animateResults(sheet.content, &orphan, {}, {}, QString(), QString()));
    // A view of zero size gives no picture either. It is passed as the content this time, so both
    // arguments are tried once.
    QWidget empty(&sheet.window);
    empty.resize(0, 0);
    EXPECT_FALSE(sheet.container->animateResults(&empty, sheet.description, {}, {}, QString(), QString()));
    // Both views must be pictured before either one is hidden. A refusal halfway would otherwise
    // leave the sheet with a missing part.
    EXPECT_FALSE(sheet.content->isHidden());
    EXPECT_FALSE(sheet.description->isHidden());
    EXPECT_TRUE(sheet.container->snapshotLayers().empty());
    EXPECT_TRUE(sheet.container->resultsAnimationView()->sceneLayers().empty());

    // Closing without a completion only shows the views and removes the container.
    sheet.container->setHideAnimationCompletion({});
    sheet.container->hideResults();
    EXPECT_EQ(sheet.completions, 0);
}

} // namespace
