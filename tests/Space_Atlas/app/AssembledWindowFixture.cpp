/*
 * Builds the whole program over a small temporary tree, with silent sounds, a fake clock and no
 * bus, and drives its main window with synthesized mouse, key and X11 events. SetUp writes the
 * tree and the stored folder list, then makeWindow assembles the surroundings, starts the program
 * and waits for an active window; reopen repeats only that second half. Two kinds of time run
 * here: QTest waits pass real time for work and animations, while settle advances the fake clock
 * for the program's timers. The input helpers translate a point into window coordinates, send the
 * event to the native window and then settle, so a case can check the result right away.
 */
#include "AssembledWindowFixture.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/MainWindowCollectionFooter.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cmath>

namespace {

// Takes the place of the real output both in the process-wide sink and in the desktop handed to
// the program, so no case makes a noise.
struct SilentSound : platform::SoundSink {
    void play(const QString&) override { }
};

// Creates the parent folders first, because opening a file for writing does not create them. The
// data reaches the disk when the local file object closes at the end. A failed open ends only this
// helper, not the SetUp that called it.
void writeFile(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QByteArray(bytes, 'x'));
}

} // namespace

void AssembledWindowFixture::SetUp()
{
    // The replaced sink is kept so TearDown can put it back for whatever runs next in the process.
    m_previousSound = platform::Sound::setSink(std::make_shared<SilentSound>());
    m_work = m_home.home() + QStringLiteral("/Work");
    // The sizes give the top level a clear order: big.bin 600,000, then docs 300,000 + 100,000 =
    // 400,000, then media 200,000.
    writeFile(pathIn(QStringLiteral("big.bin")), 600'000);
    writeFile(pathIn(QStringLiteral("docs/report.txt")), 300'000);
    writeFile(pathIn(QStringLiteral("docs/notes.txt")), 100'000);
    writeFile(pathIn(QStringLiteral("media/clip.bin")), 200'000);
    // Stored before makeWindow, so the program finds both folders when it starts.
    m_defaults.setStringList(QStringLiteral("FFolders"), { m_home.home(), m_work });
    makeWindow();
}

void AssembledWindowFixture::reopen()
{
    // Popups can be stacked, so this closes the active one until none is left rather than closing
    // just the top one.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The old program is destroyed before the new one is built, so two of them never share the
    // defaults, the clock and the scan requests.
    m_program.reset();
    makeWindow();
}

void AssembledWindowFixture::makeWindow()
{
    SpaceAtlasProgram::Desktop desktop;
    ScanEnvironment& environment = desktop.window;
    environment.scheduler = &m_clock;
    environment.settings = &m_settings;
    environment.paths = &m_paths;
    if (m_chooseFolder)
        environment.chooseFolder = m_chooseFolder;
    // No volumes unless a case gives a mount table: the list shows the home and the work folder.
    if (m_mountInfo) {
        // The table comes from the case but the sizes come from the system, so a mount point named
        // in it should be one that exists here.
        environment.volumes = std::make_shared<MountedVolumes>(
            m_mountInfo, &MountedVolumes::systemSizes, QStringLiteral("/none"), QStringLiteral("/none"));
    } else {
        // An empty table and a size function that answers nothing leave no volume to list.
        environment.volumes = std::make_shared<MountedVolumes>([] { return QByteArray(); },
            [](const QByteArray&) { return std::optional<MountedVolumes::Sizes>(); }, QStringLiteral("/none"),
            QStringLiteral("/none"));
    }
    desktop.defaults = &m_defaults;
    desktop.sounds = std::make_shared<SilentSound>();
    // No connection was ever opened under this name, and Qt then gives a disconnected object, so
    // calls on it fail instead of reaching the session's bus.
    desktop.bus = QDBusConnection(QStringLiteral("not-connected"));
    desktop.center = &m_offlineCenter;
    desktop.scanRequests = &m_scanRequests;
    desktop.x11Codes = x11Codes;
    // The desktop is moved into the program and must not be read after this line. What it points
    // to (clock, settings, paths, defaults, center, requests) belongs to the fixture and has to
    // outlive the program.
    m_program = std::make_unique<SpaceAtlasProgram>(SpaceAtlasProgram::Options {}, std::move(desktop));
    ASSERT_TRUE(m_program->start(*qApp, LaunchArguments::read({})));
    AppMainWindow& main = window();
    main.resize(MainWindowViews::defaultWidth, MainWindowViews::defaultHeight);
    main.show();
    main.activateWindow();
    // Key events need an active window, so this waits up to three real seconds. A failure returns
    // from makeWindow only; a caller that goes on must check for a fatal failure itself.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, 3000));
    settle();
}

void AssembledWindowFixture::TearDown()
{
    // Popups and other windows the case left open go first.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Destroyed while the silent sink is still in place, so a sound played during shutdown is not
    // heard either.
    m_program.reset();
    platform::Sound::setSink(m_previousSound);
}

AppMainWindow& AssembledWindowFixture::window()
{
    // Valid only while the program lives. After reopen this is a different window, and references
    // taken before it, also to views and controllers, are dead.
    return m_program->window();
}

OutlineColumnsController& AssembledWindowFixture::columnBrowser()
{
    return *assembly().columnBrowser();
}

BiggestFilesController& AssembledWindowFixture::biggestFiles()
{
    return *assembly().overview()->biggestVC();
}

// The order matters. Events already waiting are handled first, since they may start timers; then
// the clock moves and due timers run; then come the events those timers posted. Layout requests
// are sent explicitly so that geometry is up to date before a case measures or clicks, and the
// last pass handles what the new layout caused.
void AssembledWindowFixture::settle(qint64 milliseconds)
{
    QApplication::processEvents();
    m_clock.advance(milliseconds);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
}

void AssembledWindowFixture::startScanOfWork()
{
    // The scan takes the path as file system bytes, hence encodeName. The clock is left alone
    // here, which keeps the scan's timers from firing until the case calls settle.
    assembly().scanCommands()->startScanFolder(QFile::encodeName(m_work));
    QApplication::processEvents();
}

// Alternates real waiting with steps of the fake clock: the walk and the animation take real time,
// but the window's reaction to them hangs on timers that only settle can fire.
void AssembledWindowFixture::scanWork()
{
    startScanOfWork();
    CSTreeController& tree = *assembly().treeController();
    // The operation is asked for its end only once the tree reports that the walk is finishing.
    // Each wait allows ten real seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.isFinishingWalk(); }, 10'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.dirwalker()->currentOperation()->isEnded(); }, 10'000));
    // Moves the clock one second so the window takes in the finished walk, which is what starts
    // the change of view waited for next.
    settle(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !assembly().overview()->isAnimating(); }, 3000));
    ASSERT_FALSE(tree.isProcessing());
    // A second step lets timers started during the animation run out, so that they do not fire in
    // the middle of a case.
    settle(1000);
}

QAbstractItemView& AssembledWindowFixture::column(int index)
{
    // The column must already be open: selecting a folder in one column opens the next, so a case
    // clicks there before asking for a higher index.
    OutlineListController* controller = columnBrowser().strip().columnAt(index);
    EXPECT_NE(controller, nullptr) << "column " << index;
    return controller->outlineView();
}

QAbstractItemView& AssembledWindowFixture::volumeList()
{
    return *assembly().views().volumesTable();
}

// Takes the path as bytes where volumeRowOf takes a string. Rows without an item are passed over,
// and the first match counts.
int AssembledWindowFixture::volumeRowOfBytes(const QByteArray& path)
{
    const VolumeRows& volumes = assembly().volumesController()->rows();
    for (int row = 0; row < volumes.rowCount(); ++row) {
        if (const std::shared_ptr<TopLevelItem> item = volumes.getItemByRow(row); item && item->getPath() == path)
            return row;
    }
    return -1;
}

int AssembledWindowFixture::volumeRowOf(const QString& path)
{
    const VolumeRows& volumes = assembly().volumesController()->rows();
    for (int row = 0; row < volumes.rowCount(); ++row) {
        if (const std::shared_ptr<TopLevelItem> item = volumes.getItemByRow(row); item && item->getPath() == path)
            return row;
    }
    return -1;
}

QAbstractItemView& AssembledWindowFixture::biggestTable()
{
    return *biggestFiles().pane().tableView();
}

// Checks the texts and then the tooltips of a row before going to the next row. A full path also
// matches by its last part: "notes.txt" finds "/a/docs/notes.txt" but not "/a/mynotes.txt",
// because the slash belongs to the comparison. The first matching row wins.
int AssembledWindowFixture::rowNamed(QAbstractItemView& view, const QString& name)
{
    QAbstractItemModel* model = view.model();
    // A view without a model ends the loop at once and gives -1. Rows are counted under the view's
    // root index, since a column may show a folder deep inside its model.
    for (int row = 0; model && row < model->rowCount(view.rootIndex()); ++row) {
        for (int role : { int(Qt::DisplayRole), int(Qt::ToolTipRole) }) {
            for (int columnIndex = 0; columnIndex < model->columnCount(view.rootIndex()); ++columnIndex) {
                const QString text = model->index(row, columnIndex, view.rootIndex()).data(role).toString();
                if (text == name || text.endsWith(QLatin1Char('/') + name))
                    return row;
            }
        }
    }
    return -1;
}

// The row must exist, so check a result of rowNamed for -1 first. The view may scroll as a side
// effect, which makes points computed earlier for the same view stale.
QPoint AssembledWindowFixture::rowCentre(QAbstractItemView& view, int row)
{
    QAbstractItemModel* model = view.model();
    const QModelIndex index = model->index(row, 0, view.rootIndex());
    // Scrolling comes before measuring: visualRect depends on the scroll position, and a row
    // outside the viewport could not be hit.
    view.scrollTo(index);
    QApplication::processEvents();
    QRect rect = view.visualRect(index);
    // A table's row spans its columns; its first column may be a narrow checkbox.
    for (int columnIndex = 1; columnIndex < model->columnCount(view.rootIndex()); ++columnIndex)
        rect = rect.united(view.visualRect(model->index(row, columnIndex, view.rootIndex())));
    // visualRect answers in viewport coordinates. The mapping needs a view inside the main window.
    return view.viewport()->mapTo(&window(), rect.center());
}

void AssembledWindowFixture::clickRow(QAbstractItemView& view, int row, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = rowCentre(view, row);
    // Sent to the native window rather than to the view, so Qt picks the widget under the point
    // itself and an overlay in front would take the click as it would for a person.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, modifiers, at);
    settle();
}

void AssembledWindowFixture::doubleClickRow(QAbstractItemView& view, int row)
{
    const QPoint at = rowCentre(view, row);
    // Two presses and releases, the second one a double click.
    QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, at);
    settle();
}

void AssembledWindowFixture::rightClickRow(
    QAbstractItemView& view, int row, const std::function<void(QMenu&)>& onMenu)
{
    const QPoint at = rowCentre(view, row);
    // A context menu may run its own event loop: the case looks at it from inside that loop.
    QTimer::singleShot(100, [onMenu] {
        // If no menu is open at this moment, nothing is called and nothing fails. A case that
        // depends on the menu should check an effect of its callback.
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (onMenu)
                onMenu(*popup);
            // An action triggered by the callback may have closed the menu already.
            if (popup->isVisible())
                popup->close();
        }
    });
    QTest::mouseClick(window().windowHandle(), Qt::RightButton, {}, at);
    // Covers a menu that does not block: the click then returns at once, and these 200 real
    // milliseconds let the timer set for 100 fire.
    QTest::qWait(200);
    settle();
}

void AssembledWindowFixture::clickAt(QWidget& target, QPoint local, Qt::MouseButton button)
{
    // The point (-1, -1) is the default argument and stands for the centre.
    if (local == QPoint(-1, -1))
        local = target.rect().center();
    // Uses the target's own top-level window, so the helper works in dialogs and popups as well as
    // in the main window.
    QWidget* host = target.window();
    QTest::mouseClick(host->windowHandle(), button, {}, target.mapTo(host, local));
    settle();
}

// The target only chooses the window; inside it, the widget with the focus gets the key, which
// need not be the target.
void AssembledWindowFixture::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* target)
{
    QWidget* host = target ? target->window() : &window();
    QTest::keyClick(host->windowHandle(), key, modifiers);
    settle();
}

void AssembledWindowFixture::withMenuOpen(
    MainMenuController::Item item, const std::function<void(QMenu&)>& whileOpen)
{
    QMenu* menuOfItem = menu().menuOf(item);
    ASSERT_NE(menuOfItem, nullptr);
    QMenuBar* bar = menu().mainMenu();
    const QRect title = bar->actionGeometry(menuOfItem->menuAction());
    // An entry the bar has not laid out has no valid rectangle, and a click on its centre would
    // land elsewhere.
    ASSERT_TRUE(title.isValid());
    const QPoint titleCentre = bar->mapTo(bar->window(), title.center());
    QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton, {}, titleCentre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOfItem->isVisible(); }, 3000));
    whileOpen(*menuOfItem);
    // Closed as the user does, with a second click on its title: the menu bar leaves its
    // open state too, and the next click opens a menu again.
    if (menuOfItem->isVisible()) {
        // Clicked only while the menu is still open. If the callback triggered an entry, the menu
        // is closed already and this click would open it again.
        QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton, {}, titleCentre);
        settle();
        ASSERT_FALSE(menuOfItem->isVisible());
    }
}

// A fixed pixel format makes two pictures comparable pixel by pixel. Setting the ratio to 1
// rescales nothing; it only makes sizes and positions count in stored pixels.
QImage AssembledWindowFixture::picture(QWidget& widget)
{
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

// Compares red, green and blue separately and ignores alpha. With a tolerance of 24 around (100,
// 100, 100), the pixel (124, 76, 100) counts and (125, 100, 100) does not. The result runs from 0
// to 1.
double AssembledWindowFixture::shareOfColor(const QImage& image, const QColor& color, int tolerance)
{
    // Without this, an empty picture would lead to a division of zero by zero.
    if (image.isNull())
        return 0.0;
    qint64 near = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (std::abs(seen.red() - color.red()) <= tolerance && std::abs(seen.green() - color.green()) <= tolerance
                && std::abs(seen.blue() - color.blue()) <= tolerance)
                ++near;
        }
    }
    return double(near) / double(qint64(image.width()) * image.height());
}

void AssembledWindowFixture::moveTo(QPoint point)
{
    // The screen's pointer goes along, as the window system has it: the diagram's hint asks
    // where the pointer is.
    QCursor::setPos(window().mapToGlobal(point));
    QTest::mouseMove(window().windowHandle(), point);
    settle();
}

// Probes 72 points, one every 5 degrees, starting from the diagram's own rotation, and asks the
// diagram what it sees under the pointer. A sector narrower than 5 degrees can lie between two
// probes and give none. On success the pointer stays on the sector, so the case starts with it
// hovered.
std::optional<QPoint> AssembledWindowFixture::sectorNamed(const QString& name)
{
    RadialController& diagram = *assembly().radialController();
    RadialView& view = *assembly().views().radialView();
    const RadialGeometry geometry = diagram.scene().geometry();
    // Halfway between the ring's inner and outer edge, well away from both borders.
    const float radius = (geometry.ringRadius(0) + geometry.ringRadius(1)) / 2;
    for (int step = 0; step < 72; ++step) {
        const float theta = float(geometry.rotationRadians + step * 2 * M_PI / 72);
        const QPoint at = view.mapTo(&window(), geometry.pointAt(radius, theta).toPoint());
        moveTo(at);
        const ItemRef& pointed = selectionOf(diagram).pointedSector().item();
        if (pointed && pointed->name() == name)
            return at;
    }
    return std::nullopt;
}

QDialog* AssembledWindowFixture::openReviewSheetFor(const QString& relative)
{
    DoCollectionController& collection = *assembly().collection();
    // The checks here are of the kind that continues, since a function with a result cannot use
    // the fatal ones. The caller must test the returned sheet for null.
    EXPECT_TRUE(collection.model().addItemsByFilePaths({ QFile::encodeName(pathIn(relative)) }));
    settle();
    clickAt(*assembly().collectionArea().footer()->mainActionButton());
    EXPECT_TRUE(collection.commands().isReviewWindowVisible());
    auto* sheet = window().findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
    EXPECT_NE(sheet, nullptr);
    return sheet;
}

// Call this before the step that raises the alert: an alert may run its own event loop and block
// the caller, and the timer keeps firing inside that loop. It looks every 20 real milliseconds
// until a matching button appears, so `asked` and `text` must stay alive until then.
void AssembledWindowFixture::answerAlertWith(const QString& title, bool& asked, QString* text)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, title, &asked, text] {
        QWidget* modal = QApplication::activeModalWidget();
        // Sheets that block only their own window are left alone, so one can stay open under the
        // alert.
        if (!modal || modal->windowModality() != Qt::ApplicationModal)
            return;
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            // The title must match exactly, and an alert without such a button is left open. The
            // message is appended to `text`, not assigned.
            if (button->text() == title && button->isVisible()) {
                asked = true;
                if (text) {
                    for (QLabel* label : modal->findChildren<QLabel*>())
                        *text += label->text() + QLatin1Char('\n');
                    // The program's own alerts draw their texts.
                    for (QWidget* part : modal->findChildren<QWidget*>()) {
                        if (auto* label = dynamic_cast<AttributedTextLabel*>(part))
                            *text += label->stringValue() + QLatin1Char('\n');
                    }
                }
                // Deleted later, because this code runs inside the timer's own signal.
                poll->deleteLater();
                QTest::mouseClick(button, Qt::LeftButton);
                // Leaves at once: the click may close the alert and destroy the buttons the loop
                // is walking over.
                return;
            }
        }
    });
    poll->start(20);
}

// Runs only the native event filters installed on the application. The type name is the one Qt
// uses for xcb events, by which filters recognise what the pointer refers to.
void AssembledWindowFixture::deliverX11(void* event)
{
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
}

void AssembledWindowFixture::clickInWindowByX11(QPoint point)
{
    QWindow* target = window().windowHandle();
    QPoint local = point;
    for (QWindow* part : target->findChildren<QWindow*>()) {
        // Windows without a platform handle have no native window yet and could not have been hit.
        if (part->handle() && part->isVisible() && part->geometry().contains(point)) {
            target = part;
            // With a part at (100, 40), the point (130, 50) becomes (30, 10).
            local = point - part->geometry().topLeft();
        }
    }
    const qreal scale = target->devicePixelRatio();
    for (const auto type : { XCB_INPUT_BUTTON_PRESS, XCB_INPUT_BUTTON_RELEASE }) {
        // Zeroed first, so fields not set below hold no leftover memory.
        xcb_input_button_press_event_t click {};
        click.response_type = XCB_GE_GENERIC;
        // The same codes were given to the program in makeWindow; with another number its guard
        // would not take this for an input event.
        click.extension = x11Codes.inputExtension;
        click.event_type = type;
        click.detail = 1;
        click.event = xcb_window_t(target->winId());
        // X11 counts in device pixels, hence the scale, and the input extension uses 16.16 fixed
        // point: 30 at scale 1 is sent as 30 * 65536 = 1,966,080.
        click.event_x = xcb_input_fp1616_t(local.x() * scale * 65536);
        click.event_y = xcb_input_fp1616_t(local.y() * scale * 65536);
        deliverX11(&click);
    }
}
