/*
 * Tests the loader with makers the test controls: a red icon that is ready at once and a thumbnail
 * that blocks until a gate opens. A request that misses the cache is answered twice, first with
 * the icon on the calling thread, then with the thumbnail from a worker; a hit is answered once.
 * Tests therefore count answers, two for each miss, and open the gate either beforehand, when
 * timing does not matter, or later, to hold the work at a known point.
 */
#include "Space_Atlas/browser/PreviewLoader.h"
#include "PreviewTestItem.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

// One flat colour makes a single pixel enough to tell the pictures apart: red is the icon, green
// the thumbnail.
QImage solidImage(QColor color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Thumbnails that wait until the test opens the gate, counting how many run at once.
struct Gate {
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> running { 0 };
    std::atomic<int> peak { 0 };
    std::atomic<int> started { 0 };

    // The returned function keeps a pointer to this gate, so the gate has to outlive the
    // thumbnails in progress, even those that outlive the loader.
    PreviewLoader::ThumbnailMaker maker(QImage answer = solidImage(Qt::green))
    {
        return [this, answer](const QUrl&) {
            const int now = ++running;
            ++started;
            int seen = peak.load();
            // Raises the peak to this thread's count unless another thread has stored a higher
            // one. A failed exchange reloads seen, so the loop ends as soon as the stored value is
            // at least now.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) { }
            std::unique_lock wait(lock);
            // The condition is checked before sleeping, so work that starts after the release
            // passes straight through.
            opened.wait(wait, [this] { return open; });
            --running;
            return answer;
        };
    }
    void release()
    {
        // Changing the flag under the lock keeps a waiter from missing the notification between
        // checking the flag and falling asleep. The gate is not closed again.
        std::lock_guard guard(lock);
        open = true;
        opened.notify_all();
    }
};

PreviewLoader::IconMaker redIcon()
{
    return [](const QUrl&) { return solidImage(Qt::red); };
}

// The answers one request got, in order, with the thread each came on.
struct Answers {
    // Guards the two vectors, which are filled from the calling thread and from several workers.
    std::mutex lock;
    std::vector<QImage> images;
    std::vector<QThread*> threads;
    std::atomic<int> count { 0 };

    PreviewLoader::Completion completion()
    {
        return [this](const QImage& image, const PreviewLoader::ItemPtr&) {
            std::lock_guard guard(lock);
            images.push_back(image);
            threads.push_back(QThread::currentThread());
            // Raised last, so a count of two means that two images and two threads have already
            // been stored.
            ++count;
        };
    }
};

} // namespace

TEST(PreviewLoaderTest, AMissAnswersWithTheIconAtOnceThenWithTheThumbnailFromTheQueue)
{
    Gate gate;
    PreviewLoader loader(gate.maker(), redIcon());
    const auto item = PreviewTestItem::make(QStringLiteral("/data/a.png"));
    Answers answers;

    loader.loadImage(item, answers.completion());
    ASSERT_EQ(answers.count.load(), 1) << "the icon comes before loadImage returns";
    gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count.load() == 2; }));

    std::lock_guard guard(answers.lock);
    EXPECT_EQ(answers.images[0].pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(answers.threads[0], QThread::currentThread());
    EXPECT_EQ(answers.images[1].pixelColor(0, 0), QColor(Qt::green));
    // The loader does not bring the answer back to the caller's thread; whoever updates widgets
    // from a completion has to do that.
    EXPECT_NE(answers.threads[1], QThread::currentThread());
    // True right after the second answer only because the image is cached before the completion is
    // called.
    EXPECT_TRUE(loader.isCached(item->previewItemURL()));
}

TEST(PreviewLoaderTest, AHitAnswersOnceAtOnceAndQueuesNothing)
{
    Gate gate;
    gate.release();
    PreviewLoader loader(gate.maker(), redIcon());
    const auto item = PreviewTestItem::make(QStringLiteral("/data/a.png"));
    Answers first;
    loader.loadImage(item, first.completion());
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.count.load() == 2; }));

    Answers second;
    loader.loadImage(item, second.completion());
    EXPECT_EQ(second.count.load(), 1);
    EXPECT_EQ(second.images[0].pixelColor(0, 0), QColor(Qt::green));
    // A later miss, once answered, shows what the queue ran before it.
    Answers later;
    loader.loadImage(PreviewTestItem::make(QStringLiteral("/data/b.png")), later.completion());
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.count.load() == 2; }));
    EXPECT_EQ(gate.started.load(), 2) << "a hit must not make the thumbnail again";
    EXPECT_EQ(second.count.load(), 1);
}

TEST(PreviewLoaderTest, AnItemWithoutUrlGetsNoAnswer)
{
    Gate gate;
    gate.release();
    PreviewLoader loader(gate.maker(), redIcon());
    Answers answers;
    // An item made from an empty path has no URL. It and a null item are turned away before even
    // the icon is given.
    loader.loadImage(PreviewTestItem::make(QString()), answers.completion());
    loader.loadImage(nullptr, answers.completion());
    EXPECT_EQ(answers.count.load(), 0);
    EXPECT_EQ(gate.started.load(), 0);
    EXPECT_EQ(loader.cachedCount(), 0);
}

TEST(PreviewLoaderTest, NoThumbnailIsNotCachedAndTheNextRequestTriesAgain)
{
    Gate gate;
    gate.release();
    PreviewLoader loader(gate.maker(QImage()), redIcon());
    const auto item = PreviewTestItem::make(QStringLiteral("/data/notes.bin"));
    Answers answers;
    loader.loadImage(item, answers.completion());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count.load() == 2; }));
    // The failure is passed on as a null image, so the request still gets its second answer.
    EXPECT_TRUE(answers.images[1].isNull());
    EXPECT_EQ(loader.cachedCount(), 0);

    loader.loadImage(item, answers.completion());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count.load() == 4; }));
    EXPECT_EQ(gate.started.load(), 2);
}

TEST(PreviewLoaderTest, TheCacheIsEmptiedWholeBeforeItsFiftySecondEntry)
{
    Gate gate;
    gate.release();
    PreviewLoader loader(gate.maker(), redIcon());
    Answers answers;
    auto load = [&](int index) {
        const int before = answers.count.load();
        loader.loadImage(
            PreviewTestItem::make(QStringLiteral("/data/%1.png").arg(index)), answers.completion());
        // Waiting for both answers before the next load puts the entries in one at a time, so the
        // counts below are exact.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count.load() == before + 2; }));
    };
    for (int index = 0; index < 50; ++index)
        load(index);
    EXPECT_EQ(loader.cachedCount(), 50);
    load(50);
    EXPECT_EQ(loader.cachedCount(), 51);
    // The limit is checked before inserting: 50 entries still accept one more, but 51 are thrown
    // away together and the new one is left alone in the cache.
    load(51);
    EXPECT_EQ(loader.cachedCount(), 1);
    EXPECT_TRUE(loader.isCached(QUrl::fromLocalFile(QStringLiteral("/data/51.png"))));
}

TEST(PreviewLoaderTest, SixNewItemsMakeFiveThumbnailsAtOnceAndTheSixthWaits)
{
    Gate gate;
    PreviewLoader loader(gate.maker(), redIcon());
    Answers answers;
    for (int index = 0; index < 6; ++index)
        loader.loadImage(
            PreviewTestItem::make(QStringLiteral("/data/%1.png").arg(index)), answers.completion());
    EXPECT_EQ(answers.count.load(), 6) << "six icons at once";
    // With the gate closed the five started thumbnails hold their workers, so the sixth cannot
    // begin until the release.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.started.load() == 5; }));
    gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count.load() == 12; }));
    EXPECT_EQ(gate.peak.load(), PreviewLoader::maxConcurrent);
    EXPECT_EQ(loader.cachedCount(), 6);
}

TEST(PreviewLoaderTest, TwoRequestsForOneNewItemMakeItTwice)
{
    Gate gate;
    PreviewLoader loader(gate.maker(), redIcon());
    const auto item = PreviewTestItem::make(QStringLiteral("/data/a.png"));
    Answers answers;
    loader.loadImage(item, answers.completion());
    // The gate is still closed, so nothing is cached yet and the second request is a miss too;
    // requests for the same URL are not merged.
    loader.loadImage(item, answers.completion());
    gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count.load() == 4; }));
    EXPECT_EQ(gate.started.load(), 2);
    EXPECT_EQ(loader.cachedCount(), 1);
}

TEST(PreviewLoaderTest, QueuedWorkFinishesAfterTheLoaderIsGone)
{
    Gate gate;
    auto answers = std::make_shared<Answers>();
    {
        PreviewLoader loader(gate.maker(), redIcon());
        for (int index = 0; index < 7; ++index)
            loader.loadImage(
                PreviewTestItem::make(QStringLiteral("/data/%1.png").arg(index)), answers->completion());
        // At this point five thumbnails are blocked and two are still queued. The loader's
        // destructor must not wait for them, as the gate opens only after it, and it must not drop
        // the two: 7 icons and 7 thumbnails make 14 answers.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate.started.load() == 5; }));
    }
    gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers->count.load() == 14; }));
}
