#include "AssembledWindowFixture.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowCollectionFooter.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/browser/QuickLookWindow.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/diagram/DiagramContextMenuController.h"
#include "Space_Atlas/diagram/HintBubbleView.h"
#include "Space_Atlas/diagram/PanelController.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialContextMenu.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionMenus.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DestinationFolderChooser.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/OperationsManager.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/RemoveListOutline.h"
#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/texts/FileContextMenuControllerLocalizable.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// The roads a new user takes through the assembled window: the hint bubble over the diagram
// after the review sheet and for a long name, the diagram's own commands, a drag out of the
// diagram, a double click in the column browser and the main menu over the review sheet.
class AssembledWindowCommands : public AssembledWindowFixture {
protected:
    void TearDown() override
    {
        QuickLookController::sharedQuickLookController().closePreviewPanel();
        PerformerQueues::waitUntilIdle();
        AssembledWindowFixture::TearDown();
    }

    RadialController& diagram() { return *assembly().radialController(); }
    PanelController& hint() { return *assembly().diagram().hintPanel(); }
    QRect diagramArea()
    {
        RadialView& view = *assembly().views().radialView();
        return QRect(view.mapTo(&window(), QPoint(0, 0)), view.size());
    }

    // Switches to Biggest Files with its key, as the user does.
    void showBiggestFiles()
    {
        pressKey(Qt::Key_2, Qt::ControlModifier);
        ASSERT_EQ(assembly().overview()->segmentView()->selectedSegment(), 1);
    }

    void tickBiggestRow(int row)
    {
        QAbstractItemView& table = biggestTable();
        const QRect cell = table.visualRect(table.model()->index(row, 0));
        // The checkbox at the row's left.
        clickAt(*table.viewport(), QPoint(cell.left() + 16, cell.center().y()));
        ASSERT_EQ(assembly().collection()->model().items().size(), 1u);
    }

    // The bubble leaves the pointer and the lists alone: it lies inside the diagram, takes
    // no mouse event and is not under `pointer`.
    void expectBubbleClearOf(QPoint pointer)
    {
        HintBubbleView* bubble = hint().attachedWindow();
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(diagramArea().contains(bubble->geometry())) << "bubble " << bubble->geometry().x() << ","
                                                                << bubble->geometry().width();
        EXPECT_FALSE(bubble->geometry().contains(pointer));
    }

    // A right click on the diagram at `point` and the entry titled `title` of its menu.
    void chooseInDiagramMenu(QPoint point, const QString& title)
    {
        bool chosen = false;
        QTimer::singleShot(100, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text() == title && action->isEnabled() && action->isVisible()) {
                    chosen = true;
                    menu->close();
                    action->trigger();
                    return;
                }
            }
            menu->close();
        });
        QTest::mouseClick(window().windowHandle(), Qt::RightButton, {}, point);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chosen; }, 3000));
        settle();
    }

    // A command ends after its progress has shown, and the diagram's rings then settle on
    // what is left; only then does the window take another command and point again.
    void waitForTheCommandsEnd()
    {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !assembly().collection()->commands().operationsManager(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                settle(100);
                return !diagram().isRDAnimating();
            },
            5000));
    }

    RemoveListViewController* review(QDialog* sheet)
    {
        return sheet ? sheet->findChild<RemoveListViewController*>() : nullptr;
    }

    QString trashed(const QString& name) const
    {
        return m_home.home() + QStringLiteral("/.local/share/Trash/files/") + name;
    }
};

// After a review sheet was cancelled, pointing at sectors shows the hint, and the pointer
// leaving and entering the window reaches no deleted bubble (the crash of the hint bubble).
TEST_F(AssembledWindowCommands, TheHintAfterACancelledReviewSheetFollowsThePointer)
{
    scanWork();
    showBiggestFiles();
    HintBubbleView* bubble = hint().attachedWindow();
    tickBiggestRow(0);
    clickAt(*assembly().collectionArea().footer()->mainActionButton());
    QDialog* sheet = window().findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isVisible());
    clickAt(*review(sheet)->closeButton());
    ASSERT_FALSE(assembly().collection()->commands().isReviewWindowVisible());

    const std::optional<QPoint> docs = sectorNamed(QStringLiteral("docs"));
    const std::optional<QPoint> media = sectorNamed(QStringLiteral("media"));
    ASSERT_TRUE(docs && media);
    for (int round = 0; round < 3; ++round) {
        moveTo(*docs);
        ASSERT_TRUE(hint().isShown());
        EXPECT_EQ(hint().nameText(), QStringLiteral("docs"));
        moveTo(*media);
        EXPECT_EQ(hint().nameText(), QStringLiteral("media"));
        expectBubbleClearOf(*media);
    }
    EXPECT_EQ(hint().attachedWindow(), bubble) << "one bubble for the window's life";
}

// A file whose name takes 255 bytes: the hint for its row lies inside the diagram with its
// name cut short, never over the list under the pointer.
TEST_F(AssembledWindowCommands, TheHintForALongNameStaysInsideTheDiagram)
{
    const QString longName = QString(251, QLatin1Char('L')) + QStringLiteral(".bin");
    {
        QDir().mkpath(pathIn(QStringLiteral("long")));
        QFile file(pathIn(QStringLiteral("long/") + longName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(250'000, 'l'));
        QFile shortFile(pathIn(QStringLiteral("long/s.bin")));
        ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(QByteArray(150'000, 's'));
    }
    scanWork();
    showBiggestFiles();
    QAbstractItemView& table = biggestTable();
    const int shortRow = rowNamed(table, QStringLiteral("s.bin"));
    const int longRow = rowNamed(table, longName);
    ASSERT_GE(shortRow, 0);
    ASSERT_GE(longRow, 0);

    clickRow(table, shortRow);
    ASSERT_TRUE(hint().isShown());
    EXPECT_EQ(hint().nameText(), QStringLiteral("s.bin"));
    clickRow(table, longRow);
    ASSERT_TRUE(hint().isShown());
    const QPoint pointer = rowCentre(table, longRow);
    expectBubbleClearOf(pointer);
    EXPECT_TRUE(hint().nameText().endsWith(QChar(0x2026))) << "the name is cut short";
    EXPECT_LE(hint().attachedWindow()->width(), diagramArea().width() / 2);

    // Over the lists and back over the diagram: the bubble follows and nothing breaks.
    moveTo(pointer);
    if (const std::optional<QPoint> sector = sectorNamed(QStringLiteral("long")))
        expectBubbleClearOf(*sector);
    moveTo(pointer);
}

// The diagram's Quick Remove and Move to Folder act on the pointed item at once, as the
// lists' Quick Remove does: no review sheet, no row left unticked.
TEST_F(AssembledWindowCommands, TheDiagramsQuickRemoveAndMoveActWithoutTheSheet)
{
    scanWork();
    const std::optional<QPoint> big = sectorNamed(QStringLiteral("big.bin"));
    ASSERT_TRUE(big);
    chooseInDiagramMenu(*big, FileContextMenuControllerLocalizable::quickRemoveMenuItemTitle());
    PerformerQueues::waitUntilIdle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(pathIn(QStringLiteral("big.bin"))); }, 5000));
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("big.bin"))));
    waitForTheCommandsEnd();
    EXPECT_FALSE(assembly().collection()->commands().isReviewWindowVisible());
    EXPECT_FALSE(window().findChild<QDialog*>(QStringLiteral("RemoveListSheet")));

    struct Chooser : DestinationFolderChooser {
        QUrl folder;
        std::optional<QUrl> chooseFolder(const QString&, const QString&) override { return folder; }
    };
    auto chooser = std::make_shared<Chooser>();
    QDir().mkpath(m_home.home() + QStringLiteral("/Moved"));
    chooser->folder = QUrl::fromLocalFile(m_home.home() + QStringLiteral("/Moved"));
    assembly().collection()->commands().setFolderChooser(chooser);
    const std::optional<QPoint> media = sectorNamed(QStringLiteral("media"));
    ASSERT_TRUE(media);
    chooseInDiagramMenu(*media, FileContextMenuControllerLocalizable::moveToFolderMenuItemTitle());
    PerformerQueues::waitUntilIdle();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(m_home.home() + QStringLiteral("/Moved/media/clip.bin")); }, 5000));
    EXPECT_FALSE(QFile::exists(pathIn(QStringLiteral("media"))));
    waitForTheCommandsEnd();
    EXPECT_FALSE(assembly().collection()->commands().isReviewWindowVisible());
}

// A Quick Remove that failed opens the sheet on its unticked failed row; Retry with nothing
// ticked says that nothing was done and keeps the row, and never congratulates.
TEST_F(AssembledWindowCommands, ARetryWithNothingTickedSaysNothingWasDone)
{
    scanWork();
    // A plain file where the Trash keeps its items: the removal fails and the file stays.
    const QString trashFiles = trashed(QString()).chopped(1);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(trashFiles).path()));
    {
        QFile blocker(trashFiles);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const std::optional<QPoint> big = sectorNamed(QStringLiteral("big.bin"));
    ASSERT_TRUE(big);
    chooseInDiagramMenu(*big, FileContextMenuControllerLocalizable::quickRemoveMenuItemTitle());
    PerformerQueues::waitUntilIdle();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return assembly().collection()->commands().isReviewWindowVisible(); }, 5000));
    QDialog* sheet = window().findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
    RemoveListViewController* results = review(sheet);
    ASSERT_NE(results, nullptr);
    const std::shared_ptr<OperationsManager> manager = assembly().collection()->commands().operationsManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->state().failedCount, 1);
    ASSERT_EQ(results->removeButton()->text(), RemoveListViewControllerLocalizable::retryButtonTitle());

    bool asked = false;
    QString alertText;
    answerAlertWith(QStringLiteral("OK"), asked, &alertText);
    clickAt(*results->removeButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000));
    settle();
    EXPECT_TRUE(alertText.contains(RemoveListViewControllerLocalizable::nothingToRemoveMessage()))
        << alertText.toStdString();
    EXPECT_EQ(manager->state().failedCount, 1) << "the failure stays";
    EXPECT_EQ(manager->items().size(), 1u) << "the failed row stays";
    EXPECT_EQ(results->animationContainer(), nullptr) << "no congratulation";
    EXPECT_EQ(results->removeButton()->text(), RemoveListViewControllerLocalizable::retryButtonTitle());
    clickAt(*results->closeButton());
}

// The drag out of the diagram took the release: the next pointer moves point and show the
// hint again instead of turning the rings, and the Selected menu's Remove acts.
TEST_F(AssembledWindowCommands, AfterADragOutOfTheDiagramThePointerPointsAgain)
{
    scanWork();
    const std::optional<QPoint> big = sectorNamed(QStringLiteral("big.bin"));
    ASSERT_TRUE(big);
    int drags = 0;
    // As QDrag::exec does: the drop's release ends inside the drag, and the view never hears
    // of it.
    struct SwallowRelease : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            return event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove;
        }
    };
    commandsOf(diagram()).setDragStarter([this, &drags, big](const QMimeData&, const QPixmap&, QPointF) {
        ++drags;
        SwallowRelease drag;
        qApp->installEventFilter(&drag);
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, *big + QPoint(12, 12));
        qApp->removeEventFilter(&drag);
        return Qt::CopyAction;
    });
    QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, *big);
    QTest::mouseMove(window().windowHandle(), *big + QPoint(12, 12));
    settle();
    ASSERT_EQ(drags, 1);
    const double rotation = diagram().scene().rotationRadians();

    const std::optional<QPoint> docs = sectorNamed(QStringLiteral("docs"));
    ASSERT_TRUE(docs);
    EXPECT_EQ(diagram().scene().rotationRadians(), rotation) << "the rings do not turn";
    EXPECT_TRUE(hint().isShown());
    EXPECT_EQ(hint().nameText(), QStringLiteral("docs"));

    const std::optional<QPoint> bigAgain = sectorNamed(QStringLiteral("big.bin"));
    ASSERT_TRUE(bigAgain);
    pressKey(Qt::Key_Backspace, Qt::ControlModifier);
    PerformerQueues::waitUntilIdle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(pathIn(QStringLiteral("big.bin"))); }, 5000));
    settle(1500);
}

// The review sheet takes the main menu's keys and its menu bar: Quick Look shows the sheet's
// row, and Remove starts the sheet's command.
TEST_F(AssembledWindowCommands, TheMainMenuActsOnTheReviewSheet)
{
    scanWork();
    clickRow(column(0), rowNamed(column(0), QStringLiteral("docs")));
    QDialog* sheet = openReviewSheetFor(QStringLiteral("big.bin"));
    ASSERT_NE(sheet, nullptr);
    RemoveListViewController* rows = review(sheet);
    ASSERT_NE(rows, nullptr);
    QAbstractItemView& outline = *rows->outline().view();
    outline.setCurrentIndex(outline.model()->index(0, 0));
    settle();

    pressKey(Qt::Key_Y, Qt::ControlModifier, sheet);
    ASSERT_TRUE(QuickLookController::isVisible());
    EXPECT_EQ(QuickLookWindow::shared().titleText(), QStringLiteral("big.bin")) << "the sheet's row, not the list's";
    QuickLookController::sharedQuickLookController().closePreviewPanel();
    settle();

    // A click on the menu bar's File title over the blocked window opens the menu.
    QMenuBar& bar = *menu().mainMenu();
    QMenu* file = menu().menuOf(MainMenuController::Item::fileQuickLook);
    ASSERT_NE(file, nullptr);
    clickInWindowByX11(bar.mapTo(&window(), bar.actionGeometry(file->menuAction()).center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 3000));
    file->close();
    settle();

    pressKey(Qt::Key_Backspace, Qt::ControlModifier, sheet);
    PerformerQueues::waitUntilIdle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(pathIn(QStringLiteral("big.bin"))); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return rows->removeButton()->text() == RemoveListViewControllerLocalizable::closeButtonTitle();
        },
        5000));
    clickAt(*rows->removeButton());
    settle(1500);
}

// The side panel at its first width: a click on a folder row waits for a possible second
// click before it scrolls the new column in, so a double click drills into that folder.
class AssembledWindowNarrowCommands : public AssembledWindowCommands {
protected:
    void SetUp() override
    {
        m_defaults.setDouble(ResizePanelView::savePanelWidthKey, ResizePanelView::defaultWidth);
        AssembledWindowCommands::SetUp();
        if (HasFatalFailure())
            return;
        scanWork();
        settle(1100);
    }
};

TEST_F(AssembledWindowNarrowCommands, ADoubleClickOnAnUnselectedFolderDrillsIn)
{
    QScrollBar& strip = *columnBrowser().strip().scrollView().horizontalScrollBar();
    const int before = strip.value();
    const QPoint docs = rowCentre(column(0), rowNamed(column(0), QStringLiteral("docs")));
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, docs);
    settle();
    EXPECT_EQ(strip.value(), before) << "the row stays under the pointer";
    QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, docs);
    settle();
    VolumeFolderProtocol* root = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            root = diagram().rootItem();
            return root && root->getFullPath() == QFile::encodeName(pathIn(QStringLiteral("docs")));
        },
        3000));
}

} // namespace
