/*
 * Drives a tab bar of two titled items without icons through its controller, and in one test
 * through real mouse events. The fixture sets delegate, configurator and items first; the tabs
 * come into being only when view() is called, so each test calls it before touching an item. The
 * configurator counts renderings and the delegate records selections, which lets the tests check
 * both what changed and what was left alone. The last tests resize the bar around the width its
 * titles need.
 */
#include "VLCocoaPackage/KitWindowTesting.h"
#include "VLCommonCocoaControls/SignedIconsToolBarViewController.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Titles in a fixed font and colour.
class TitleGenerator : public AttributedStringGenerator {
public:
    explicit TitleGenerator(QColor color)
        : m_color(std::move(color))
    {
    }
    AttributedString attributedString(const QString& text) const override
    {
        QTextCharFormat format;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        format.setFont(font);
        format.setForeground(m_color);
        return AttributedString(text, format);
    }
    QString escapedText(const QString& text) const override { return text; }

private:
    QColor m_color;
};

// Selected tabs are red, others white; counts every rendering.
class CountingConfigurator : public SignedIconsToolBarItemStateConfigurator {
public:
    // Mutable because the styling getters are const. titleColor() is the one that counts, so the
    // tests rely on its being asked once for each rendering of a tab.
    mutable int renders = 0;
    QColor titleColor(const State&) const override
    {
        ++renders;
        return Qt::black;
    }
    QColor iconColor(const State&) const override { return Qt::blue; }
    QColor backgroundColor(const State& state) const override
    {
        return state.isSelected ? Qt::red : Qt::white;
    }
    QMargins itemInsets() const override { return QMargins(11, 4, 11, 4); }
    QSizeF iconFrameSize() const override { return QSizeF(16, 16); }
    qreal iconTitleOffset() const override { return 6; }
    qreal cornerRadius() const override { return 0; }
    std::shared_ptr<AttributedStringGenerator> titleGenerator(const QColor& color) const override
    {
        return std::make_shared<TitleGenerator>(color);
    }
};

class RecordingDelegate : public SignedIconsToolBarDelegate {
public:
    void signedIconsToolBarDidChangeSelectedIndex(
        SignedIconsToolBarViewController&, std::optional<int> index) override
    {
        heard.push_back(index);
    }
    std::vector<std::optional<int>> heard;
};

class SignedIconsToolBarTest : public testing::Test {
protected:
    SignedIconsToolBarTest()
    {
        bar->setDelegate(delegate);
        bar->setItemConfigurator(configurator);
        bar->setItems({ { nullptr, QStringLiteral("General") }, { nullptr, QStringLiteral("Disk Access") } });
    }
    // Usable only after view() has been called, because the list of controllers is empty before
    // that.
    SignedIconsToolBarItemViewController& item(size_t index) const
    {
        return *bar->controllers().at(index).controller;
    }

    std::unique_ptr<SignedIconsToolBarViewController> bar = SignedIconsToolBarViewController::newFromNib();
    std::shared_ptr<CountingConfigurator> configurator = std::make_shared<CountingConfigurator>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(SignedIconsToolBarTest, ItemsSetBeforeTheViewLoadsAreBuiltWithIt)
{
    EXPECT_TRUE(bar->controllers().empty());
    // Called for its effect: loading the view builds one controller per item, with the item's
    // position as its identifier.
    bar->view();
    ASSERT_EQ(bar->controllers().size(), 2u);
    EXPECT_EQ(item(0).identifier(), "0");
    EXPECT_EQ(item(1).identifier(), "1");
    EXPECT_EQ(item(1).titleLabel()->stringValue(), "Disk Access");
    EXPECT_EQ(item(0).contentMargins(), QMargins(11, 4, 11, 4));
    EXPECT_EQ(item(0).imageSize(), QSize(16, 16));
    EXPECT_EQ(item(0).imageViewToLabel(), 6);
    EXPECT_EQ(item(0).view()->minimumWidth(), 112);

    // A new minimum also reaches tabs that already exist, both in the bar's entry and in the tab's
    // own view.
    bar->setMinItemWidth(140);
    for (const auto& entry : bar->controllers()) {
        EXPECT_EQ(entry.minWidth, 140);
        EXPECT_EQ(entry.controller->view()->minimumWidth(), 140);
    }
}

TEST_F(SignedIconsToolBarTest, SelectionChangesAreToldOnceAndReRenderOnlyTheTabsThatChanged)
{
    bar->view();
    int renders = configurator->renders;
    bar->setSelectedIndex(0);
    EXPECT_EQ(delegate->heard, (std::vector<std::optional<int>> { 0 }));
    EXPECT_TRUE(item(0).state().isSelected);
    EXPECT_FALSE(item(1).state().isSelected);
    // Only tab 0 changed its state; tab 1 was unselected before and after, so it is not rendered
    // again.
    EXPECT_EQ(configurator->renders, renders + 1);

    renders = configurator->renders;
    // Selecting the present index again neither tells the delegate nor renders.
    bar->setSelectedIndex(0);
    EXPECT_EQ(delegate->heard.size(), 1u);
    EXPECT_EQ(configurator->renders, renders);

    bar->setSelectedIndex(1);
    // Two renderings: tab 0 loses the selection and tab 1 gains it.
    EXPECT_EQ(configurator->renders, renders + 2);
    bar->setSelectedIndex(std::nullopt);
    EXPECT_FALSE(item(1).state().isSelected);
    // Beyond the last item: told, and nothing shows as selected.
    bar->setSelectedIndex(7);
    EXPECT_FALSE(item(0).state().isSelected || item(1).state().isSelected);
    EXPECT_EQ(delegate->heard, (std::vector<std::optional<int>> { 0, 1, std::nullopt, 7 }));

    // A repeated state report renders nothing.
    VLEventAnnouncerView* view = item(0).view();
    view->setIsHovered(true);
    // Taken after the first hover report, which does change the state and may render; only the
    // repeated report is measured.
    renders = configurator->renders;
    view->setIsHovered(true);
    EXPECT_EQ(configurator->renders, renders);
    EXPECT_TRUE(item(0).state().isHovered);
}

TEST_F(SignedIconsToolBarTest, TheDelegateHearsEachUserSelectionExactlyOnce)
{
    QWidget window;
    BorderedView* view = bar->view();
    view->setParent(&window);
    view->setGeometry(0, 0, 400, 60);
    kittest::pointAway();
    ASSERT_TRUE(kittest::showActive(window, QRect(100, 100, 400, 60)));
    // Clicks a tab as the window system would: the events go to the window in its own coordinates,
    // and Qt finds the widget below. The window handle exists only once the window has been shown,
    // so this must not run earlier.
    const auto click = [&](size_t index) {
        QWidget* tab = item(index).view();
        const QPoint centre = tab->rect().center();
        kittest::pointAt(tab, centre);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, tab->mapTo(&window, centre));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, tab->mapTo(&window, centre));
    };
    click(1);
    click(1);
    click(0);
    // Three clicks give two notices, because the second click on tab 1 changes nothing.
    EXPECT_EQ(delegate->heard, (std::vector<std::optional<int>> { 1, 0 }));
    EXPECT_EQ(bar->selectedIndex(), 0);

    // What a person sees: the selected tab's background, the other's.
    const QImage image = kittest::grabImage(*view);
    // A tab's geometry is relative to the stack view, so the stack's position is added to get
    // coordinates in the grabbed image.
    const QRect first = item(0).view()->geometry().translated(bar->stackView()->pos());
    const QRect second = item(1).view()->geometry().translated(bar->stackView()->pos());
    // 3 across and 2 down lie within the item insets of 11 and 4, so the sample meets background
    // and not a title.
    EXPECT_EQ(image.pixelColor(first.left() + 3, first.top() + 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(second.left() + 3, second.top() + 2), QColor(Qt::white));
    kittest::pointAway();
}

TEST_F(SignedIconsToolBarTest, CentredTabsShareTheWidthOnceTheyNoLongerFitTheirTitles)
{
    bar->setSpacing(12);
    BorderedView* view = bar->view();
    // Shown first so that the resizes below reach the layout at once instead of waiting for the
    // first show.
    view->show();
    // Starts with the spacing of 12, as two tabs have one gap between them; the loop adds each
    // tab's natural width.
    qreal needed = 12;
    for (const auto& entry : bar->controllers())
        needed += SignedIconsToolBarViewController::naturalWidth(*entry.controller);
    // Rounded up because widget widths are whole numbers: the first whole width at which the
    // titles still fit.
    const int threshold = static_cast<int>(std::ceil(needed));
    const int margins = 2 * bar->itemsInsets().left();

    // The stack fills the width between its margins; one point short of the titles switches.
    view->resize(threshold + margins, 60);
    EXPECT_EQ(bar->stackView()->width(), threshold);
    EXPECT_FALSE(bar->fillsProportionally());
    view->resize(threshold - 1 + margins, 60);
    EXPECT_TRUE(bar->fillsProportionally());
    // Nothing switches it back.
    view->resize(600, 60);
    EXPECT_TRUE(bar->fillsProportionally());
}

TEST_F(SignedIconsToolBarTest, FilledOrEmptyBarsNeverSwitch)
{
    bar->setDistribution(SignedIconsToolBarDistribution::fill);
    BorderedView* view = bar->view();
    view->show();
    view->resize(60, 40);
    // Insets of 10 on each side leave 60 - 20 = 40 by 40 - 20 = 20. That is narrow for two tabs,
    // yet a filling bar does not switch.
    EXPECT_EQ(bar->stackView()->geometry(), QRect(10, 10, 40, 20));
    EXPECT_FALSE(bar->fillsProportionally());

    // With no items there is no title that could fail to fit, so even 30 points do not switch it.
    auto empty = SignedIconsToolBarViewController::newFromNib();
    empty->view()->show();
    empty->view()->resize(30, 40);
    EXPECT_FALSE(empty->fillsProportionally());

    EXPECT_EQ(signedIconsToolBarDistributionFromRawValue(1), SignedIconsToolBarDistribution::fill);
    // A raw value without a distribution gives an empty result and not a default.
    EXPECT_FALSE(signedIconsToolBarDistributionFromRawValue(2));
}

} // namespace
