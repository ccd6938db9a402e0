/*
 * Drives a control of two segments and checks when it reports a selection and where its marker
 * stands. A selection made in code takes effect at once and is reported only if the index changes,
 * while a mouse click slides the marker first and reports on arrival. The fixture collects the
 * reported indexes in order. The last test paints the marker into an image and looks at its
 * pixels.
 */
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/browser/SegmentButton.h"
#include "Space_Atlas/browser/SelectedSegmentView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct SegmentControllerTest : ::testing::Test {
    SegmentControllerTest()
    {
        segments.setOnSegmentSelected([this](int index) { told.push_back(index); });
        // No layout sizes the control here. It needs its size and a round of events before the
        // buttons' positions can be compared.
        segments.resize(segments.sizeHint());
        segments.show();
        QApplication::processEvents();
    }

    SegmentController segments;
    std::vector<int> told;
};

TEST_F(SegmentControllerTest, ASelectionFromCodeTellsOnlyAChangeAndMovesTheMarkerAtOnce)
{
    EXPECT_EQ(segments.selectedSegment(), 0);
    EXPECT_TRUE(segments.outlineButton()->isSelected());
    // The marker begins 2 pixels inside the left edge of the selected button.
    EXPECT_EQ(segments.selectionLeading(), segments.outlineButton()->x() + 2);

    segments.setSelectedSegment(0);
    EXPECT_TRUE(told.empty());

    segments.setSelectedSegment(1);
    EXPECT_EQ(told, std::vector<int> { 1 });
    EXPECT_EQ(segments.selectedSegment(), 1);
    EXPECT_TRUE(segments.biggestButton()->isSelected());
    EXPECT_FALSE(segments.outlineButton()->isSelected());
    EXPECT_EQ(segments.selectionLeading(), segments.biggestButton()->x() + 2);
    EXPECT_EQ(segments.marker()->x(), segments.biggestButton()->x() + 2);

    // Any index other than 0 is the biggest files.
    segments.setSelectedSegment(0);
    segments.setSelectedSegment(7);
    EXPECT_EQ(segments.selectedSegment(), 1);
    // The callback gets the index as it was passed, 7, although selectedSegment() then answers 1.
    EXPECT_EQ(told, (std::vector<int> { 1, 0, 7 }));
}

TEST_F(SegmentControllerTest, APressSlidesTheMarkerAndTellsWhenItArrivesAlsoOnTheSelectedSegment)
{
    QTest::mouseClick(segments.biggestButton(), Qt::LeftButton);
    // The button looks selected as soon as it is clicked, while selectedSegment() and the callback
    // wait for the end of the slide.
    EXPECT_TRUE(segments.biggestButton()->isSelected());
    EXPECT_EQ(segments.selectedSegment(), 0) << "the previous segment during the slide";
    EXPECT_TRUE(told.empty());
    // qWaitFor keeps handling events, which the slide needs to advance, and gives up after two
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == std::size_t(1); }, 2000))
        << ::testing::PrintToString(told.size());
    EXPECT_EQ(told[0], 1);
    EXPECT_EQ(segments.selectedSegment(), 1);
    EXPECT_EQ(segments.selectionLeading(), segments.biggestButton()->x() + 2);

    // Unlike a repeated selection from code, a click on the segment already selected is reported
    // again.
    QTest::mouseClick(segments.biggestButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == std::size_t(2); }, 2000))
        << ::testing::PrintToString(told.size());
    EXPECT_EQ(told[1], 1);
}

TEST(SelectedSegmentViewTest, TheMarkerFillsWithTheGradientAndDrawsNothingWithoutHeight)
{
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter painter(&image);
        SelectedSegmentView::drawAlongDiagonal(painter, QRectF(0, 10, 40, 0), 4);
        SelectedSegmentView::drawAlongDiagonal(painter, QRectF(0, 10, 40, -5), 4);
    }
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
    }
    {
        QPainter painter(&image);
        SelectedSegmentView::drawAlongDiagonal(painter, QRectF(0, 0, 40, 20), 4);
    }
    EXPECT_GT(qAlpha(image.pixel(20, 10)), 0);
    EXPECT_NE(image.pixel(4, 16), image.pixel(36, 4)) << "the gradient runs along the diagonal";
}

} // namespace
