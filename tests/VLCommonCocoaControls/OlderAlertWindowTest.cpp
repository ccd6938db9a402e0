/*
 * Checks the older alert window as the factory builds it from a configuration. The first test
 * follows how the visible buttons, checkbox and read-more link select a layout and with it a fixed
 * window size. The second records the order in which an answer reaches the checkbox closure, the
 * owner and the button's action, using one shared list of events. The last covers an incomplete
 * checkbox and the replacement of a background view, where a changed configuration is set and then
 * applied.
 */
#include "VLCocoaPackage/KitWindowTesting.h"
#include "VLCommonCocoaControls/AlertWindowFactory.h"
#include "VLCommonCocoaControls/VLAlertWindowImpl.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Size = VLAlertWindowImpl::AlertLayoutSize;

// Writes to the same list as the button closures, so the order between owner and actions can be
// compared. It keeps a reference, so the list must outlive it; the tests declare the list first.
class Owner : public VLAlertsControllerDelegate {
public:
    explicit Owner(QStringList& events)
        : m_events(events)
    {
    }
    void alertWindowAnswered(VLAlertWindow&) override { m_events << "answered"; }

private:
    QStringList& m_events;
};

// Titles are numbered in the order of the list, so the first type gets "Button 1". A type given
// twice would keep only its later title.
AlertWindowConfig configWith(std::initializer_list<AlertWindowButtonType> types)
{
    AlertWindowConfig config;
    config.title = AttributedString(QStringLiteral("Remove the files?"));
    config.text = AttributedString(QStringLiteral("They go to the Trash."));
    int index = 0;
    for (AlertWindowButtonType type : types)
        config.styleConfig.buttonsConfig[type]
            = { QStringLiteral("Button %1").arg(++index), nullptr, std::nullopt };
    return config;
}

// Passing false leaves the second image null, which makes the configuration incomplete.
AlertWindowCheckboxConfig checkbox(bool bothImages = true)
{
    return { AttributedString(QStringLiteral("Do not ask again")),
        kittest::solidImage(Qt::white, QSize(14, 14)),
        bothImages ? kittest::solidImage(Qt::black, QSize(14, 14)) : nullptr };
}

TEST(OlderAlertWindow, TheControlsShownChooseTheWindowSize)
{
    QStringList events;
    auto owner = std::make_shared<Owner>(events);
    auto two = AlertWindowFactory::makeAlertWindow(
        configWith({ AlertWindowButtonType::m_okButton, AlertWindowButtonType::m_cancelButton }), owner);
    EXPECT_EQ(two->alertLayoutSize(), Size::standard);
    EXPECT_EQ(two->window()->size(), QSize(552, 172));
    EXPECT_FALSE(two->views().firstButton()->isHidden());
    EXPECT_EQ(two->views().firstButton()->title(), "Button 1");
    EXPECT_EQ(two->views().secondButton()->title(), "Button 2");
    EXPECT_TRUE(two->views().thirdButton()->isHidden());
    EXPECT_EQ(two->views().alertTitleField()->stringValue(), "Remove the files?");

    auto one = AlertWindowFactory::makeAlertWindow(
        configWith({ AlertWindowButtonType::m_okButton }), std::nullopt);
    EXPECT_EQ(one->alertLayoutSize(), Size::withOneActionButton);
    // A single button gets a wider window than two: 622 against 552, at the same height.
    EXPECT_EQ(one->window()->size(), QSize(622, 172));

    // A checkbox closure without a checkbox configuration shows no checkbox.
    two->setCheckboxActionWithUserDecision([](bool) {});
    EXPECT_TRUE(two->views().checkboxButton()->isHidden());
    EXPECT_EQ(two->alertLayoutSize(), Size::standard);

    // A read-more title without an action shows the link but leaves the layout alone.
    two->configureReadMoreLink(QStringLiteral("Read more"), {});
    EXPECT_FALSE(two->views().readMoreButton()->isHidden());
    EXPECT_FALSE(two->isReadMoreButtonPresent());
    EXPECT_EQ(two->alertLayoutSize(), Size::standard);
    // Pressed while no action is set: it must do nothing, and the event list below indeed holds
    // only the later press.
    two->readMoreButtonSelector();
    two->configureReadMoreLink(QStringLiteral("Read more"), [&] { events << "read more"; });
    // Supplying the action is what switches the layout, and the window is resized at once.
    EXPECT_EQ(two->alertLayoutSize(), Size::withReadMoreLink);
    EXPECT_EQ(two->window()->size(), QSize(753, 170));
    EXPECT_EQ(two->metrics().mostRightButtonWidth, 210);
    two->readMoreButtonSelector();
    EXPECT_EQ(events, QStringList({ "read more" }));
}

TEST(OlderAlertWindow, TheCheckboxHearsTheDecisionBeforeTheOwnerAndTheAction)
{
    QStringList events;
    auto owner = std::make_shared<Owner>(events);
    // The checkbox needs both its entry among the buttons and its own configuration to be shown
    // with a title.
    AlertWindowConfig config
        = configWith({ AlertWindowButtonType::m_okButton, AlertWindowButtonType::m_cancelButton,
            AlertWindowButtonType::thirdButton, AlertWindowButtonType::m_checkboxButton });
    config.styleConfig.checkboxConfig = checkbox();
    auto alert = AlertWindowFactory::makeAlertWindow(config, owner);
    // The flag is written as a number, so true gives "checkbox 1" and false "checkbox 0".
    alert->setCheckboxActionWithUserDecision(
        [&](bool decision) { events << QString("checkbox %1").arg(decision); });
    alert->setFirstButtonAction([&] { events << "first"; });
    alert->setEscAction([&] { events << "esc"; });
    alert->setThirdButtonAction([&] { events << "third"; });
    // The checkbox decides the layout here, although three buttons are configured as well.
    EXPECT_EQ(alert->alertLayoutSize(), Size::withCheckbox);
    EXPECT_EQ(alert->window()->size(), QSize(468, 186));
    ASSERT_FALSE(alert->views().checkboxButton()->isHidden());
    EXPECT_TRUE(alert->views().checkboxButton()->isEnabled());
    EXPECT_EQ(alert->views().checkboxButton()->attributedTitle().string(), "Do not ask again");

    alert->thirdButtonPressed();
    EXPECT_EQ(events, QStringList({ "answered", "third" })) << "unticked: the checkbox hears nothing";
    events.clear();
    // Ticked once and not changed again by the test. The first button then sends the checkbox true
    // and Escape sends it false, each time before the owner and the action hear of it, while the
    // third button sends it nothing. The same window takes these answers one after another.
    alert->views().checkboxButton()->setChecked(true);
    QTest::mouseClick(alert->views().firstButton(), Qt::LeftButton);
    alert->thirdButtonPressed();
    QTest::keyClick(alert->window(), Qt::Key_Escape);
    EXPECT_EQ(events,
        QStringList(
            { "checkbox 1", "answered", "first", "answered", "third", "checkbox 0", "answered", "esc" }));
}

TEST(OlderAlertWindow, ACheckboxWithOneImageGetsNeitherImagesNorTitle)
{
    AlertWindowConfig config
        = configWith({ AlertWindowButtonType::m_okButton, AlertWindowButtonType::m_checkboxButton });
    config.styleConfig.checkboxConfig = checkbox(false);
    auto alert = AlertWindowFactory::makeAlertWindow(config, std::nullopt);
    EXPECT_FALSE(alert->views().checkboxButton()->isHidden()) << "shown by the button map";
    EXPECT_FALSE(alert->views().checkboxButton()->image());
    EXPECT_TRUE(alert->views().checkboxButton()->attributedTitle().isEmpty());

    // A background view replaced by another leaves the window.
    QPointer<QWidget> first = new QWidget;
    config.styleConfig.backgroundView = first;
    alert->setConfig(config);
    alert->applyAlertConfig();
    EXPECT_EQ(first->parentWidget(), alert->views().backgroundContainerView());
    // Applying an unchanged configuration again must leave the view where it is.
    alert->applyAlertConfig();
    EXPECT_EQ(first->parentWidget(), alert->views().backgroundContainerView());
    auto* second = new QWidget;
    config.styleConfig.backgroundView = second;
    alert->setConfig(config);
    alert->applyAlertConfig();
    // The replaced view is detached, not deleted, and without a parent it is left to the test to
    // delete.
    EXPECT_EQ(first->parentWidget(), nullptr);
    delete first;
}

} // namespace
