/*
 * Drives the selection footer from its data source to the drawn widget. A byte total and an item
 * count go into a SelectionInfoState, which tells its listeners through a FakeScheduler, so
 * nothing reaches the presenter until the test runs the scheduler. The presenter then turns the
 * numbers into two figures, size and count, each split into a value and a word, and shows or hides
 * the view. The later tests read widget parents, pixels and widths, so they need a working Qt GUI
 * application.
 */
#include "Space_Atlas/operations/SelectionInfoState.h"
#include "Space_Atlas/operations/VLSelectionInfoPresenterImplFactory.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/VLFilesSizeViewController.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"
#include "support/FakeScheduler.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct Footer {
    // Declared first so that it is destroyed last: the state is given its plain address.
    FakeScheduler scheduler;
    std::shared_ptr<SelectionInfoState> state = std::make_shared<SelectionInfoState>(&scheduler);
    std::shared_ptr<VLSelectionInfoPresenterImpl> presenter
        = VLSelectionInfoPresenterImplFactory::generateSelectionInfoPresenter();

    Footer() { presenter->showWithSelectionInfoState(state); }
    // The view has no parent widget to delete it, so the fixture does. A test that lends the view
    // to a parent must take it back before the fixture ends.
    ~Footer() { delete presenter->view(); }

    // Updates the state and delivers the news in one step. Tests that look at the moment between
    // the two call updateSize() and runDue() themselves.
    void select(std::int64_t bytes, std::int64_t count)
    {
        state->updateSize(bytes, count);
        scheduler.runDue();
    }
    QString sizeValue() { return presenter->sizePresenter().valueAttributedString().string(); }
    QString sizeUnit() { return presenter->sizePresenter().metrixAttributedString().string(); }
    QString countValue() { return presenter->countPresenter().valueAttributedString().string(); }
    QString countWord() { return presenter->countPresenter().metrixAttributedString().string(); }
};

struct FooterCase {
    std::int64_t bytes;
    std::int64_t count;
    const char* value;
    const char* unit;
    const char* countText;
    const char* countWord;
};

class FooterTexts : public ::testing::TestWithParam<FooterCase> { };

TEST_P(FooterTexts, ShowValueUnitCountAndWord)
{
    const FooterCase& c = GetParam();
    Footer footer;
    footer.select(c.bytes, c.count);
    EXPECT_FALSE(footer.presenter->view()->isHidden());
    EXPECT_EQ(footer.sizeValue(), QString::fromUtf8(c.value));
    EXPECT_EQ(footer.sizeUnit(), QString::fromUtf8(c.unit));
    EXPECT_EQ(footer.countValue(), QString::fromUtf8(c.countText));
    EXPECT_EQ(footer.countWord(), QString::fromUtf8(c.countWord));
}

// Units step by 1000, not 1024: 1'500'000 bytes read 1.5 MB, and 999 is still B. The word is
// singular for a count of 1. 9999 is shown in digits, while 12'000 becomes ">9999".
INSTANTIATE_TEST_SUITE_P(Selections, FooterTexts,
    ::testing::Values(FooterCase { 1'500'000, 1, "1.5", "MB", "1", "Item" },
        FooterCase { 999, 2, "999", "B", "2", "Items" },
        FooterCase { 12'300'000'000, 9999, "12.3", "GB", "9999", "Items" },
        FooterCase { 5'000, 12'000, "5", "KB", ">9999", "Items" },
        // Items of no size: "Zero bytes" splits into a value and a unit too.
        FooterCase { 0, 3, "Zero", "bytes", "3", "Items" }));

// The count decides, not the bytes: 0 bytes in 0 items hides the view, while the 0 bytes in 3
// items of FooterTexts keeps it shown.
TEST(SelectionFooter, HidesTheCapsuleWhileNothingIsSelectedOrWithoutSource)
{
    Footer footer;
    EXPECT_TRUE(footer.presenter->view()->isHidden());
    footer.select(10, 1);
    EXPECT_FALSE(footer.presenter->view()->isHidden());
    footer.select(0, 0);
    EXPECT_TRUE(footer.presenter->view()->isHidden());

    auto lone = VLSelectionInfoPresenterImplFactory::generateSelectionInfoPresenter();
    EXPECT_TRUE(lone->view()->isHidden());
    delete lone->view();
}

TEST(SelectionFooter, ListenersHearOnALaterTurnWithTheValuesCurrentThen)
{
    Footer footer;
    footer.state->updateSize(1'500'000, 1);
    EXPECT_TRUE(footer.presenter->view()->isHidden()) << "told before the main queue turned";
    // Replaces the first update before any delivery, so the figures must come from the state as it
    // is at delivery: "2" and "2", not "1.5" and "1".
    footer.state->updateSize(2'000'000, 2);
    footer.scheduler.runDue();
    EXPECT_EQ(footer.sizeValue(), "2");
    EXPECT_EQ(footer.countValue(), "2");
}

TEST(SelectionFooter, ANewSourceStopsTheOldOneFromReaching)
{
    Footer footer;
    footer.select(1'500'000, 1);
    auto other = std::make_shared<SelectionInfoState>(&footer.scheduler);
    footer.presenter->showWithSelectionInfoState(other);
    EXPECT_TRUE(footer.presenter->view()->isHidden());
    // Still feeds the first state, and runs the scheduler both states share, so a leftover
    // subscription would show the view again.
    footer.select(3'000'000, 3);
    EXPECT_TRUE(footer.presenter->view()->isHidden());
    // The presenter has unsubscribed from the old state, rather than merely ignoring what it
    // sends.
    EXPECT_EQ(footer.state->listeners().count(), 0u);
}

TEST(SelectionFooter, ASingleWordSizeTextIsAllValue)
{
    Footer footer;
    // With no space in the text there is nothing to split off, so the unit stays empty.
    footer.presenter->setSizeConverter([](std::int64_t) { return QStringLiteral("Lots"); });
    footer.select(7, 1);
    EXPECT_EQ(footer.sizeValue(), "Lots");
    EXPECT_EQ(footer.sizeUnit(), "");
}

TEST(SelectionFooter, ModesPlaceTheFigures)
{
    Footer footer;
    footer.select(1'000, 1);
    auto* view = footer.presenter->view();
    auto* sizeFigure = footer.presenter->sizePresenter().vc();
    auto* countFigure = footer.presenter->countPresenter().vc();
    EXPECT_EQ(sizeFigure->parentWidget(), view->leftContainerView());
    EXPECT_EQ(countFigure->parentWidget(), view->rightContainerView());
    EXPECT_FALSE(view->singleViewMode());

    footer.state->setMode(SelectionInfoMode::count);
    // The same numbers as before, so any change in the layout comes from the mode; the call also
    // runs the scheduler.
    footer.select(1'000, 1);
    EXPECT_EQ(countFigure->parentWidget(), view->leftContainerView());
    EXPECT_TRUE(view->rightBackground()->isHidden());
    EXPECT_TRUE(sizeFigure->isHidden());
    EXPECT_TRUE(view->singleViewMode());
}

TEST(SelectionFooter, DrawsTheCapsuleWithItsFillAndOutline)
{
    Footer footer;
    footer.select(1'500'000, 1);
    auto* view = footer.presenter->view();
    view->resize(300, 48);
    // Drawn without a window background, so the capsule's own colours show.
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Turns channels scaled by alpha back into plain ones, comparable with the fill colour: a
    // stored red of 10 at alpha 51 becomes 50. Rounding on the way is why the checks below allow a
    // margin.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QColor stroke = FigmaColor(FigmaColor::stroke_dark).color();
    const QColor fill = FigmaColor(FigmaColor::dark_3__24percents_).color();
    QWidget* left = view->leftBackground();
    const QPoint leftTop = left->geometry().topLeft();
    // Mid-height on the left edge lies on the outline.
    const QColor edge = image.pixelColor(leftTop + QPoint(0, left->height() / 2));
    // Blending a stroke over the fill adds opacity: 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    EXPECT_GT(edge.alpha(), fill.alpha());
    // Just inside the outline: the fill alone.
    const QColor inside = image.pixelColor(leftTop + QPoint(3, left->height() / 2));
    EXPECT_NEAR(inside.red(), fill.red(), 3);
    EXPECT_NEAR(inside.alpha(), fill.alpha(), 3);
    // The corner itself lies outside the rounded rectangle.
    EXPECT_EQ(image.pixelColor(leftTop).alpha(), 0);
    EXPECT_NE(edge, inside) << "the outline " << stroke.name().toStdString() << " is drawn over the fill";
    // The size figure's value is drawn in the left part.
    AttributedTextLabel* value = footer.presenter->sizePresenter().vc()->sizeField();
    EXPECT_EQ(value->stringValue(), "1.5");
    EXPECT_GT(value->width(), 0);
}

// In the side panel's width every count shows whole, the widest (">9999") too, and the
// count's field keeps one width whatever the count.
TEST(SelectionFooter, EveryCountFitsItsFieldInThePanel)
{
    constexpr int panelFooterWidth = 311 - 2 * 12;
    // Empty in the first round; afterwards each width is compared with the one before, which makes
    // them all equal.
    std::optional<int> fieldWidth;
    for (const std::int64_t count : { 7, 1279, 9999, 12000 }) {
        SCOPED_TRACE(count);
        // A new footer for each count, so no width carries over from the previous round.
        Footer footer;
        footer.select(123'400'000, count);
        QWidget panel;
        panel.resize(panelFooterWidth, 60);
        auto* view = footer.presenter->view();
        view->setParent(&panel);
        view->setGeometry(0, 0, panelFooterWidth, view->height());
        panel.show();
        // Lets the pending layout and show events run, since the widths are measured right after.
        QCoreApplication::processEvents();
        AttributedTextLabel* value = footer.presenter->countPresenter().vc()->sizeField();
        EXPECT_GE(value->width(), value->sizeHint().width()) << value->stringValue().toStdString() << " is cut";
        // Moves the field's rectangle into the right background's coordinates, so that contains()
        // compares like with like.
        const QRect inCapsule(value->mapTo(view->rightBackground(), QPoint(0, 0)), value->size());
        EXPECT_TRUE(view->rightBackground()->rect().contains(inCapsule));
        if (fieldWidth)
            EXPECT_EQ(value->width(), *fieldWidth);
        fieldWidth = value->width();
        // The value's last glyph is drawn: the right part of the field is not blank.
        const QImage shown = value->grab().toImage();
        // Searches the last quarter of the field, columns 30 to 39 of a 40 pixel width, for a
        // pixel unlike the top left one, which stands for the background.
        bool drawn = false;
        for (int x = shown.width() * 3 / 4; x < shown.width() && !drawn; ++x)
            for (int y = 0; y < shown.height() && !drawn; ++y)
                drawn = shown.pixelColor(x, y) != shown.pixelColor(0, 0);
        // A single digit such as 7 may not reach the last quarter, so it is exempt.
        EXPECT_TRUE(drawn || count < 10);
        // The panel is destroyed before the footer and would delete a child view, which the
        // footer's destructor would then delete a second time.
        view->setParent(nullptr);
    }
}

} // namespace
