/*
 * Tests the privacy policy window together with the presenter that shows it as a sheet and passes
 * the answer on. A completion handed to showAsSheetTo() receives true for Accept and false for
 * Quit, and the fixture logs each answer with the number of the completion that heard it. The
 * tests cover replaced completions, the sheet on a real parent, and the text with its links.
 */
#include "Space_Atlas/app/PrivacyPolicyFactory.h"
#include "Space_Atlas/app/PrivacyPolicyWindowPresenterImpl.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowController.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PrivacyPolicyTest : ::testing::Test {
    std::shared_ptr<VLPrivacyPolicyWindowController> controller
        = PrivacyPolicyFactory::generatePrivacyPolicy();
    // Built from the controller, so it must be declared after it. Both work on the same window,
    // which lets the tests click the controller's buttons and watch the presenter's answers.
    std::shared_ptr<PrivacyPolicyWindowPresenterImpl> presenter
        = PrivacyPolicyWindowPresenterImpl::create(controller);
    QList<QPair<int, bool>> answers;

    // The number tells completions apart in the log. The callback writes to the fixture through
    // its address and must not be called after the test ends.
    std::function<void(bool)> completion(int id)
    {
        return [this, id](bool accepted) { answers.append({ id, accepted }); };
    }
};

TEST_F(PrivacyPolicyTest, OnlyTheNewestCompletionHearsTheAnswerAndItStaysStored)
{
    presenter->showAsSheetTo(nullptr, completion(1));
    // Without a parent there is nothing to attach a sheet to, so the window stays hidden, yet the
    // completion is still kept.
    EXPECT_FALSE(controller->window()->isVisible());
    presenter->showAsSheetTo(nullptr, completion(2));

    QTest::mouseClick(controller->acceptButton(), Qt::LeftButton);
    QTest::mouseClick(controller->quitButton(), Qt::LeftButton);
    // The second completion replaced the first, so 1 never appears. It also survives its first
    // call, which is why both clicks are logged under 2.
    EXPECT_EQ(answers, (QList<QPair<int, bool>> { { 2, true }, { 2, false } }));
}

TEST_F(PrivacyPolicyTest, AnAnswerEndsTheSheetOnItsParent)
{
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    presenter->showAsSheetTo(&parent, completion(1));
    QWidget* sheet = controller->window();
    EXPECT_TRUE(sheet->isVisible());

    // What a person sees: the name of the application over the description, and a coloured
    // Accept button beside a faint Quit button.
    EXPECT_TRUE(controller->titleLabel()->stringValue().contains(PromoManager::getAppName()));
    const QImage image = sheet->grab().toImage();
    // Reads a point 6 pixels inside the left edge at half height, mapped to the sheet and scaled
    // to device pixels because one grab of the sheet serves both buttons.
    const auto colourAt = [&](QWidget* widget) {
        const QPoint point = widget->mapTo(sheet, QPoint(6, widget->height() / 2));
        return image.pixelColor(
            int(point.x() * image.devicePixelRatio()), int(point.y() * image.devicePixelRatio()));
    };
    const QColor accept = colourAt(controller->acceptButton());
    const QColor quit = colourAt(controller->quitButton());
    // The limits leave room for changes of shade but can't both hold for one colour: Accept needs
    // blue to exceed red by more than 80, while for Quit the two must differ by less than 60.
    EXPECT_GT(accept.blue(), accept.red() + 80) << accept.name().toStdString();
    EXPECT_LT(std::abs(quit.blue() - quit.red()), 60) << quit.name().toStdString();

    QTest::mouseClick(controller->quitButton(), Qt::LeftButton);
    // Lets pending events run, so a sheet that closes through the event loop has gone before the
    // check.
    QTest::qWait(0);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(answers, (QList<QPair<int, bool>> { { 1, false } }));
}

TEST_F(PrivacyPolicyTest, TheDescriptionLinksToThePolicyAndTheTerms)
{
    // The result is unused; the call comes first so that the window exists before its labels and
    // buttons are read.
    controller->window();
    const QString html = controller->descriptionLabel()->text();
    // The closing quote in the pattern requires the link address to end there, so a longer path
    // would not match.
    EXPECT_TRUE(html.contains("/privacy-policy\"")) << html.toStdString();
    EXPECT_TRUE(html.contains("/terms-conditions\""));
    // The label holds HTML, so the ampersand must appear in its escaped form.
    EXPECT_TRUE(html.contains("Terms &amp; Conditions"));
    EXPECT_EQ(controller->acceptButton()->title(), "Accept");
    EXPECT_EQ(controller->quitButton()->title(), "Quit");
}

} // namespace
