#pragma once

#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include "Space_Atlas/app/MainMenuController.h"
#include "Space_Atlas/app/BlockedWindowInput.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/SpaceAtlasProgram.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>

class AppMainWindow;
class BiggestFilesController;
class OutlineColumnsController;
class QAbstractItemView;
class QDialog;
class QMenu;

// The main window exactly as the program starts it (SpaceAtlasProgram: the services, the
// window's assembly with the real diagram, lists, collection and menu bar, the close guard,
// the application delegate's launch), shown on the offscreen screen over a temp home that
// holds a small tree, and driven with real key and mouse events through the window. The
// program's timers run on a fake clock that `settle` moves on; its defaults are the case's;
// its sounds are silent; it holds no name on the session bus and hears no other program of
// the session (cases run side by side in one session); its close guard reads the X11 events
// by `x11Codes`.
//
// The tree, in the home's folder "Work" (sizes in bytes of data):
//   big.bin 600,000 | docs/report.txt 300,000, docs/notes.txt 100,000 | media/clip.bin 200,000
// so the first column lists big.bin, docs and media, biggest first.
class AssembledWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MainWindowAssembly& assembly() { return m_program->mainWindow(); }
    AppMainWindow& window();
    MainMenuController& menu() { return *assembly().mainMenu(); }
    OutlineColumnsController& columnBrowser();
    BiggestFilesController& biggestFiles();
    QString work() const { return m_work; }
    QString pathIn(const QString& relative) const { return m_work + QLatin1Char('/') + relative; }

    // Runs the timers due within `milliseconds` and the events they post.
    void settle(qint64 milliseconds = 0);
    // Scans the tree to its finished result, shown with the column browser beside the diagram.
    void scanWork();
    // Starts the scan of the tree and returns while it runs: the window learns of the walk's
    // end only when the clock moves on.
    void startScanOfWork();

    // The list view of the browser's column `index` (0: the root's folder).
    QAbstractItemView& column(int index);
    QAbstractItemView& biggestTable();
    // The row of the list whose item is named `name`, or -1.
    int rowNamed(QAbstractItemView& view, const QString& name);
    // The volume list and the row of its entry for `path` (the home, the work folder), or -1.
    QAbstractItemView& volumeList();
    int volumeRowOf(const QString& path);
    // The row's centre in the window's coordinates.
    QPoint rowCentre(QAbstractItemView& view, int row);

    // Real pointer events through the window, at the row's centre. A right click runs `onMenu`
    // with the menu it opens (while it is open), then closes that menu.
    void clickRow(QAbstractItemView& view, int row, Qt::KeyboardModifiers modifiers = {});
    void doubleClickRow(QAbstractItemView& view, int row);
    void rightClickRow(QAbstractItemView& view, int row, const std::function<void(QMenu&)>& onMenu = {});
    void clickAt(QWidget& target, QPoint local = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
    // A key pressed in the window that has the keyboard focus (the main window by default).
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QWidget* window = nullptr);

    // Opens the menu of `item` from the menu bar with a click, runs `whileOpen`, and closes it.
    void withMenuOpen(MainMenuController::Item item, const std::function<void(QMenu&)>& whileOpen);

    // The pointer moved over the main window to `point` (the window's coordinates).
    void moveTo(QPoint point);
    // The centre of the diagram's first ring where it shows the item named `name` (found by
    // moving the pointer around the ring), in the window's coordinates; none when not found.
    std::optional<QPoint> sectorNamed(const QString& name);
    // Collects the file at `relative` and opens the review sheet with the footer's button.
    QDialog* openReviewSheetFor(const QString& relative);
    // Answers the next application-modal alert with its button titled `title`; `asked`
    // learns whether one came, `text` its message.
    static void answerAlertWith(const QString& title, bool& asked, QString* text = nullptr);

    // The numbers a real X11 connection would hand out (the offscreen platform has none): the
    // WM_PROTOCOLS and WM_DELETE_WINDOW atoms and the input extension's opcode.
    static constexpr BlockedWindowInput::X11Codes x11Codes { 301, 302, 131 };
    // An event of the X11 connection as it reaches the application before Qt reads it.
    static void deliverX11(void* event);
    // A click of the primary button at `point` of the main window as the input extension
    // reports it: to the native window under the point, in that one's coordinates.
    void clickInWindowByX11(QPoint point);

    // What the person sees of a widget, and the share of its pixels near `color`.
    static QImage picture(QWidget& widget);
    static double shareOfColor(const QImage& image, const QColor& color, int tolerance = 24);

    // Set before SetUp: the mount table the window reads (volumes sized by statvfs), else none;
    // the folder the choose-folder panel answers, else none.
    std::function<QByteArray()> m_mountInfo;
    std::function<std::optional<QByteArray>(QWidget*)> m_chooseFolder;
    // Builds the window again over the same settings, as a new start of the program does.
    void reopen();
    // The row of the volume list whose path is exactly `path`, or -1.
    int volumeRowOfBytes(const QByteArray& path);

    testsupport::TempHome m_home;
    QTemporaryDir m_store;
    platform::UserDefaults m_defaults { m_store.filePath(QStringLiteral("defaults.json")) };
    RateDialogDefaults m_settings { m_defaults };
    PathsGenerator m_paths { QStringLiteral("ann"), m_home.home() };
    FakeScheduler m_clock;

private:
    void makeWindow();

    QString m_work;
    std::shared_ptr<platform::SoundSink> m_previousSound;
    DistributedNotificationCenter m_offlineCenter { QDBusConnection(QStringLiteral("not-connected")) };
    StartScanningInLaunchedAppManager m_scanRequests { m_offlineCenter, m_clock };
    std::unique_ptr<SpaceAtlasProgram> m_program;
};
