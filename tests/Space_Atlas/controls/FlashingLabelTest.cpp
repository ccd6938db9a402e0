/*
 * Checks a label that shows a caption for its state and pulses its opacity, using a hand-set clock
 * instead of real time. The fixture gives the label a clock that reads the field seconds, so a
 * test moves time by assigning to it. The pulse is read as a number through textOpacity, while
 * drawing is judged by rendering onto black and finding the columns that hold ink. State changes,
 * the shape of the pulse and the centring of the text are covered.
 */
#include "Space_Atlas/controls/FlashingLabel.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class FlashingLabelTest : public testing::Test {
protected:
    FlashingLabelTest()
    {
        container.resize(400, 40);
        label = new FlashingLabel(&container);
        label->setGeometry(0, 10, 400, 20);
        // The lambda reads seconds at the moment of the call, so a later assignment in a test
        // moves the pulse without any waiting.
        label->setClock([this] { return seconds; });
        // isVisible() is true for a child widget only while its ancestors are shown, so the
        // container has to be shown for the visibility checks to mean anything.
        container.show();
    }
    // DrawChildren without DrawWindowBackground keeps the widget from painting its own background,
    // so the black fill stays and what differs from it is drawn text.
    QImage render()
    {
        QImage image(label->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Columns holding any drawn pixel: first and last, or (-1, -1).
    static std::pair<int, int> inkColumns(const QImage& image)
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != qRgb(0, 0, 0)) {
                    // Columns are scanned from left to right: first is set once, and last moves
                    // along to the rightmost column with ink.
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return { first, last };
    }

    QWidget container;
    FlashingLabel* label;
    double seconds = 100.0;
};

TEST_F(FlashingLabelTest, StatesShowTheirTextAndPulseOrHide)
{
    // A new label is already in state 0: its visibility stays as loaded.
    label->configureWith(0);
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(label->isPulsing());

    struct Step {
        int state;
        bool visible;
        QString text;
    };
    const Step steps[] = {
        { 2, true, RemoveListViewControllerLocalizable::removingFlashingLabel() },
        { 1, true, RemoveListViewControllerLocalizable::movingFlashingLabel() },
        { 3, true, RemoveListViewControllerLocalizable::copyingFlashingLabel() },
        { 0, false, QString() },
        { 4, true, RemoveListViewControllerLocalizable::freeingUpFlashingLabel() },
        { 7, true, RemoveListViewControllerLocalizable::freeingUpFlashingLabel() },
        { -1, true, RemoveListViewControllerLocalizable::freeingUpFlashingLabel() },
    };
    // The states 7 and -1 lie outside the valid range and must change nothing, so they expect the
    // state and text left by the step before them, state 4. The order of the steps matters for
    // that reason.
    int expectedState = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        label->configureWith(step.state);
        if (step.state >= 0 && step.state < FlashingLabel::stateCount)
            expectedState = step.state;
        EXPECT_EQ(label->currentState(), expectedState);
        EXPECT_EQ(label->isVisible(), step.visible);
        EXPECT_EQ(label->isPulsing(), step.visible);
        // The fallback "none" makes an unset string fail, so state 0 must hold an empty string and
        // not a missing one.
        EXPECT_EQ(label->stringValue().value_or("none"), step.text);
        EXPECT_EQ(label->attributedText().string(), step.text);
    }
    EXPECT_EQ(RemoveListViewControllerLocalizable::removingFlashingLabel(), "Removing. Please wait...");
}

TEST_F(FlashingLabelTest, TheTextFadesOutAndInOverTwoSecondsAndARepeatedStateKeepsThePulse)
{
    label->configureWith(2);
    // The samples follow a triangle wave with a period of two seconds, |1 - (t mod 2)|: at 1.5 s
    // that is 0.5, and at 3.0 s it is |1 - 1| = 0.
    const struct {
        double at;
        double opacity;
    } samples[] = { { 0.0, 1.0 }, { 0.25, 0.75 }, { 1.0, 0.0 }, { 1.5, 0.5 }, { 2.0, 1.0 }, { 3.0, 0.0 } };
    const double start = seconds;
    for (const auto& sample : samples) {
        // Sample times are offsets from start, and the loop leaves the clock at start + 3 s, which
        // the checks after it rely on.
        seconds = start + sample.at;
        EXPECT_NEAR(label->textOpacity(), sample.opacity, 1e-9) << sample.at;
    }

    // At 3 s the text is invisible; repeating the state does not restart the pulse.
    label->configureWith(2);
    EXPECT_NEAR(label->textOpacity(), 0.0, 1e-9);
    EXPECT_EQ(inkColumns(render()).first, -1);

    // Writing the text keeps the pulse where it is.
    label->setStringValue(QStringLiteral("Other"));
    EXPECT_NEAR(label->textOpacity(), 0.0, 1e-9);
    EXPECT_EQ(label->attributedText().string(), "Other");

    // A new state restarts the pulse at full opacity.
    label->configureWith(3);
    EXPECT_NEAR(label->textOpacity(), 1.0, 1e-9);
    label->stopAnimation();
    // A running pulse would have dropped to 0.5 by now; a stopped one stays at full opacity.
    seconds += 0.5;
    EXPECT_DOUBLE_EQ(label->textOpacity(), 1.0);
}

TEST_F(FlashingLabelTest, TheTextIsDrawnCentredAndStaysCentredWhenResized)
{
    // The clock stands still in this test, so the text is at full opacity in each render.
    label->configureWith(2);
    const auto [first, last] = inkColumns(render());
    ASSERT_GE(first, 0);
    EXPECT_NEAR((first + last) / 2.0, 200.0, 4.0);
    // Smoothed glyph edges are blended with the black fill, so the brightest pixel is the closest
    // to the real text colour.
    const QColor ink = [&] {
        const QImage image = render();
        QColor brightest(Qt::black);
        for (int y = 0; y < image.height(); ++y)
            for (int x = first; x <= last; ++x)
                if (image.pixelColor(x, y).lightness() > brightest.lightness())
                    brightest = image.pixelColor(x, y);
        return brightest;
    }();
    // The caption colour: a pale blue grey.
    EXPECT_GE(ink.blue(), ink.red());
    EXPECT_GT(ink.lightness(), 120);

    label->resize(300, 20);
    const auto [first2, last2] = inkColumns(render());
    EXPECT_NEAR((first2 + last2) / 2.0, 150.0, 4.0);
    // An equal ink width shows that the text was moved, not scaled or cut, by the resize.
    EXPECT_EQ(last2 - first2, last - first);
}

} // namespace
