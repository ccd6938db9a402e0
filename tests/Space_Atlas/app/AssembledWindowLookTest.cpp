#include "AssembledWindowFixture.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/app/PreferencesWindow.h"
#include "Space_Atlas/browser/ItemInformationWindow.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/CustomScroller.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

using AssembledWindowLook = AssembledWindowFixture;
using Item = MainMenuController::Item;

// The share of the picture's pixels that are opaque and light (`light`) or dark: the toolkit's
// light default look against the program's dark one.
double shareOf(const QImage& image, bool light)
{
    if (image.isNull())
        return light ? 1.0 : 0.0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            count += seen.alpha() > 128 && (light ? seen.lightness() > 200 : seen.lightness() < 80);
        }
    }
    return double(count) / double(qint64(image.width()) * image.height());
}

double lightShare(const QImage& image)
{
    return shareOf(image, true);
}

double darkShare(const QImage& image)
{
    return shareOf(image, false);
}

QWidget* shownTopLevel(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}

} // namespace

// The lists scroll with the program's thin knob on no track, never the style's light bar.
TEST_F(AssembledWindowLook, TheListsScrollBarsAreThinKnobsInTheProgramsColour)
{
    // Enough files for both lists to scroll.
    for (int index = 0; index < 40; ++index) {
        QFile file(pathIn(QStringLiteral("many-%1.bin").arg(index)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000 + index, 'x'));
    }
    scanWork();
    for (const int segment : { 0, 1 }) {
        assembly().overview()->segmentView()->setSelectedSegment(segment);
        settle(1000);
        QAbstractItemView& list = segment == 0 ? column(0) : biggestTable();
        auto* bar = dynamic_cast<CustomScroller*>(list.verticalScrollBar());
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible()) << segment;
        EXPECT_EQ(bar->width(), int(CustomScroller::knobWidth));
        const QImage shown = picture(window()).copy(QRect(bar->mapTo(&window(), QPoint(0, 0)), bar->size()));
        EXPECT_EQ(lightShare(shown), 0.0) << segment;
        // The knob's grey stands out of the dark panel, which shows below it.
        const QColor knob = shown.pixelColor(bar->knobRect().center().toPoint());
        const QColor bottom = shown.pixelColor(shown.width() / 2, shown.height() - 4);
        EXPECT_GT(knob.lightness(), bottom.lightness() + 20) << segment;
        EXPECT_LT(bottom.lightness(), 80) << segment;
    }
}

// File › Scan Custom Folder… asks with the program's dark folder chooser.
TEST_F(AssembledWindowLook, TheScanFolderChooserIsDark)
{
    double light = -1;
    double dark = -1;
    bool found = false;
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(shownTopLevel("QFileDialog"));
        if (!dialog)
            return;
        found = true;
        light = lightShare(picture(*dialog));
        dark = darkShare(picture(*dialog));
        dialog->reject();
    });
    pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return found; }, 5000));
    EXPECT_LT(light, 0.1);
    EXPECT_GT(dark, 0.6);
}

// Menus and tool tips come up in the program's palette.
TEST_F(AssembledWindowLook, MenusAndToolTipsAreDark)
{
    withMenuOpen(Item::scan, [](QMenu& menu) { EXPECT_GT(darkShare(picture(menu)), 0.6); });
    QToolTip::showText(window().mapToGlobal(QPoint(200, 200)), QStringLiteral("A tip of the program"), &window());
    QWidget* tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (tip = shownTopLevel("QTipLabel")) != nullptr; }, 3000));
    EXPECT_GT(darkShare(picture(*tip)), 0.6);
    QToolTip::hideText();
}

// Preferences open centred on the main window even when no window is active at that moment
// (opened from an alert's button as the alert goes).
TEST_F(AssembledWindowLook, PreferencesOpenCentredOnTheMainWindowAndCloseWithTheirKeys)
{
    window().move(120, 80);
    settle();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }, 3000));
    other.close();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    PreferencesWC preferences;
    preferences.showWithTab(PreferencesMainViewTab::grantAccess);
    PreferencesWindow& shown = *preferences.window();
    ASSERT_TRUE(shown.isVisible());
    const QPoint offset = shown.frameGeometry().center() - window().frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();

    for (const auto& [key, modifiers] :
        { std::pair(Qt::Key_Escape, Qt::KeyboardModifiers()), std::pair(Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)) }) {
        preferences.showWithTab(PreferencesMainViewTab::general);
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &shown; }, 3000));
        pressKey(key, modifiers, &shown);
        EXPECT_FALSE(shown.isVisible()) << int(key);
    }
}

// The information window closes with Escape and with Ctrl+W.
TEST_F(AssembledWindowLook, TheInformationWindowClosesWithItsKeys)
{
    ItemInformationWindow& information = ItemInformationWindow::shared();
    for (const auto& [key, modifiers] :
        { std::pair(Qt::Key_Escape, Qt::KeyboardModifiers()), std::pair(Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)) }) {
        information.showItem(QFile::encodeName(pathIn(QStringLiteral("big.bin"))), &window());
        information.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &information; }, 3000));
        pressKey(key, modifiers, &information);
        EXPECT_FALSE(information.isVisible()) << int(key);
    }
}

// A menu of the menu bar closed with Escape gives the keyboard back to the list that had it.
TEST_F(AssembledWindowLook, EscapeInAMenuGivesTheFocusBackToTheList)
{
    scanWork();
    QAbstractItemView& list = column(0);
    clickRow(list, rowNamed(list, QStringLiteral("docs")));
    ASSERT_EQ(QApplication::focusWidget(), &list);
    withMenuOpen(Item::scan, [&](QMenu& menu) {
        QTest::keyClick(&menu, Qt::Key_Escape);
        EXPECT_FALSE(menu.isVisible());
    });
    EXPECT_EQ(QApplication::focusWidget(), &list);
    // The arrow keys move in the list again.
    const QModelIndex before = list.currentIndex();
    pressKey(Qt::Key_Down);
    EXPECT_NE(list.currentIndex(), before);
}
