/*
 * Drives the media-removal dialog through its three roles: showing a configuration, reporting the
 * user's choice and showing progress. A configuration brings texts, colours and two foreign views,
 * which the dialog places in its own containers. Choices reach a listener as a pair of flags, and
 * the fakes here record that pair and the spinner's state. The last part grabs the footer as an
 * image to check its colour and corners.
 */
#include "VLCocoaPackage/KitWindowTesting.h"
#include "VLCommonCocoaControls/VLCustomSpinner.h"
#include "VLCommonCocoaControls/VLMediaResourcesRemoveDialogWC.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Both a widget and a spinner, but handed over as a plain QWidget pointer. The flag therefore
// shows that the dialog reaches the spinner interface behind the widget.
class Spinner : public QWidget, public VLCustomSpinner {
public:
    void startAnimation() override { spinning = true; }
    void stopAnimation() override { spinning = false; }
    bool spinning = false;
};

// Keeps the answers in order, as (should continue, checkbox on).
class Listener : public VLMediaResourcesRemoveDialogWCListener {
public:
    void dialogDidChoose(VLMediaResourcesRemoveDialogWC&, bool shouldContinue, bool checkboxOn) override
    {
        choices.emplace_back(shouldContinue, checkboxOn);
    }
    std::vector<std::pair<bool, bool>> choices;
};

// The subtitle is left unset on purpose, for the check that a missing one shows as empty text.
VLMediaResourcesRemoveDialogWC::Configurator configurator(QWidget* background, QWidget* spinner)
{
    VLMediaResourcesRemoveDialogWC::Configurator c;
    c.continueBtnTitle = QStringLiteral("Continue");
    c.skipBtnTitle = QStringLiteral("Skip");
    c.checkBoxTitle = QStringLiteral("Don't show again");
    c.generalTitle = QStringLiteral("Remove media resources");
    c.message = QStringLiteral("The application's media files will be removed.");
    c.windowCornerRadius = 12;
    c.footerViewColor = Qt::darkBlue;
    c.backgroundView = background;
    c.spinnerView = spinner;
    return c;
}

TEST(MediaResourcesRemoveDialog, ShowsTheConfigurationAndReportsEachChoice)
{
    VLMediaResourcesRemoveDialogWC dialog;
    auto* spinner = new Spinner;
    auto* background = new QWidget;
    dialog.setConfigurator(configurator(background, spinner));
    EXPECT_EQ(dialog.titleLabel()->stringValue(), "Remove media resources");
    EXPECT_EQ(dialog.windowTitle()->stringValue(), "Remove media resources");
    EXPECT_EQ(dialog.subTitleLabel()->stringValue(), "") << "no subtitle shows an empty one";
    EXPECT_EQ(dialog.continueBtn()->title(), "Continue");
    EXPECT_EQ(dialog.dontShowAgainBtn()->attributedTitle().string(), "Don't show again");
    EXPECT_EQ(background->parentWidget(), dialog.backgroundContainerView());
    EXPECT_EQ(spinner->parentWidget(), dialog.spinnerView());

    auto listener = std::make_shared<Listener>();
    dialog.setListener(listener);
    // The box is ticked for Continue and cleared before the other two answers, giving (true,
    // true), then (false, false) twice: closing the dialog counts as skipping.
    dialog.dontShowAgainBtn()->setChecked(true);
    QTest::mouseClick(dialog.continueBtn(), Qt::LeftButton);
    dialog.dontShowAgainBtn()->setChecked(false);
    dialog.performClose();
    dialog.onSkipButtonPressed();
    EXPECT_EQ(listener->choices,
        (std::vector<std::pair<bool, bool>> { { true, true }, { false, false }, { false, false } }));

    // The same background again stays; another one replaces it.
    dialog.setConfigurator(configurator(background, spinner));
    EXPECT_EQ(background->parentWidget(), dialog.backgroundContainerView());
    auto* other = new QWidget;
    dialog.setConfigurator(configurator(other, spinner));
    // The replaced view is left without a parent, so nothing else deletes it and the test must.
    EXPECT_EQ(background->parentWidget(), nullptr);
    delete background;
}

TEST(MediaResourcesRemoveDialog, ProcessingDisablesTheButtonsAndShowsTheStatus)
{
    VLMediaResourcesRemoveDialogWC dialog;
    // isHidden tells a widget's own state, so it works here although the dialog has not been
    // shown; isVisible would be false throughout.
    EXPECT_TRUE(dialog.statusLabel()->isHidden());
    // Before any configuration the status shows as plain text.
    dialog.showProcessing(QStringLiteral("Removing…"), true);
    EXPECT_EQ(dialog.statusLabel()->attributedStringValue(), AttributedString(QStringLiteral("Removing…")));

    auto* spinner = new Spinner;
    dialog.setConfigurator(configurator(new QWidget, spinner));
    dialog.showProcessing(QStringLiteral("Removing…"), true);
    EXPECT_FALSE(dialog.continueBtn()->isEnabled());
    EXPECT_FALSE(dialog.skipBtn()->isEnabled());
    EXPECT_FALSE(dialog.statusLabel()->isHidden());
    EXPECT_FALSE(dialog.spinnerView()->isHidden());
    EXPECT_TRUE(spinner->spinning);
    // Switching off must undo each effect: buttons, status, spinner view and the running
    // animation.
    dialog.showProcessing(QString(), false);
    EXPECT_TRUE(dialog.continueBtn()->isEnabled());
    EXPECT_TRUE(dialog.statusLabel()->isHidden());
    EXPECT_TRUE(dialog.spinnerView()->isHidden());
    EXPECT_FALSE(spinner->spinning);

    // What a person sees: the footer in its colour, its lower corners rounded.
    dialog.window()->resize(480, 400);
    const QImage footer = kittest::grabImage(*dialog.footerView());
    EXPECT_EQ(footer.pixelColor(footer.width() / 2, footer.height() - 3), QColor(Qt::darkBlue));
    EXPECT_EQ(footer.pixelColor(1, 1), QColor(Qt::darkBlue)) << "the upper corners are square";
    // The lowest left pixel falls outside the corner arc, whose radius of 12 comes from the
    // configuration.
    EXPECT_NE(footer.pixelColor(0, footer.height() - 1), QColor(Qt::darkBlue));
}

} // namespace
