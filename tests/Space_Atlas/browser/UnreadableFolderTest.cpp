/*
 * Checks that a folder without read permission is shown as inaccessible and cannot be ticked, next
 * to a readable one that behaves normally. The test builds both folders on disk and starts a probe
 * that scans them, shows them in a list, clicks both boxes and opens each in a column. The probe
 * answers with a number: 0 when all checks held, otherwise the code of the first that failed.
 */
#include "BrowserColumnsFixture.h"
#include "Space_Atlas/browser/FolderContentModel.h"
#include "Space_Atlas/browser/FolderContentStructureImpl.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/browser/OutlineCellViewListener.h"
#include "Space_Atlas/browser/OutlineListCellDelegate.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// Ticks follow the tree's own rule, as the window's collection does.
class RuleCollection : public ListsCollection {
public:
    SelectionAvailabilityType selectionAvailability(const FileSystemItem& item) const override
    {
        return item.selectionAvailability();
    }
    std::optional<QString> lockMessage(SelectionAvailabilityType) const override { return std::nullopt; }
};

struct TickListener : QObject, OutlineCellViewListener {
    // Notes the title at each change and ignores the new state, so a box toggled twice would
    // appear twice.
    void outlineCellDidChangeSelection(const std::shared_ptr<OutlineListItem>& item, bool) override
    {
        ticked.append(item->title());
    }
    QStringList ticked;
};

// Walks a folder to its end, as a folder scan does; null when it did not end in time.
std::shared_ptr<FolderSystemItem> walkFolder(const QString& path)
{
    CModel model;
    bool ended = false;
    // Connected before the walk starts, so that its end cannot be missed.
    QObject::connect(&model, &CModel::walkFinished, [&](const WalkReport&) { ended = true; });
    std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(path), 0);
    const QDeadlineTimer deadline(20'000);
    // Events are handled in slices of at most 20 ms, so the deadline of 20 seconds is checked
    // again between them.
    while (!ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ended ? root : nullptr;
}

// Walks ROOT (its "locked" folder unreadable, "open" readable) and shows it in a column as
// the user does; 0 when the unreadable folder reads as inaccessible everywhere, otherwise
// which check failed. Runs without root's rights: root reads every folder.
const testsupport::UnprivilegedProbe showUnreadable(
    QStringLiteral("UnreadableFolder.show"), [](const QStringList& arguments) -> int {
        // Must be set before the QApplication is constructed, which is when the platform is
        // chosen; no display is needed then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv, so they are locals that live as long as
        // it does.
        int argc = 1;
        char name[] = "probe";
        char* argv[] = { name, nullptr };
        QApplication app(argc, argv);

        const std::shared_ptr<FolderSystemItem> root = walkFolder(arguments.at(0));
        if (!root)
            return 10;
        FileSystemItem* locked = root->getItemByFilePath(QFile::encodeName(arguments.at(0) + "/locked"));
        FileSystemItem* open = root->getItemByFilePath(QFile::encodeName(arguments.at(0) + "/open"));
        // The readable folder is checked as well: a scan that marked every folder as denied would
        // pass otherwise.
        if (!locked || !locked->accessDenied() || !open || open->accessDenied())
            return 11;

        // The rows: the readable folder shows its size and can be ticked; the unreadable one
        // says it has no access, and its box is the locked mark, which a click leaves alone.
        const auto collection = std::make_shared<RuleCollection>();
        // Collection and listener are declared before the window and so outlive its model, view
        // and delegate, which refer to them weakly.
        TickListener listener;
        QWidget window;
        auto* model = new FolderContentModel(
            std::make_shared<FolderContentStructureImpl>(WeakReference<ListsCollection>(collection)), &window);
        model->update(root.get());
        auto* view = new FolderOutlineView(&window);
        view->setModel(model);
        auto* delegate = new OutlineListCellDelegate(view);
        delegate->cell().setCollection(WeakReference<ListsCollection>(collection));
        delegate->cell().setListener(WeakReference<OutlineCellViewListener>(&listener));
        view->setItemDelegate(delegate);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(360, 120);
        window.show();
        // The layout has to run before visualRect is asked for the rows, or the clicks below would
        // miss them.
        QApplication::processEvents();
        // A row of -1 means that the title was not found; the order of the rows is not assumed.
        int lockedRow = -1;
        int openRow = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString title = model->rowItem(row)->title();
            lockedRow = title == QLatin1String("locked") ? row : lockedRow;
            openRow = title == QLatin1String("open") ? row : openRow;
        }
        if (lockedRow < 0 || openRow < 0)
            return 12;
        OutlineFileCellView& cell = delegate->cell();
        // The delegate has one cell for all rows, so it is configured for a row first and its
        // answers then hold for that row only.
        cell.configure(model->rowItem(lockedRow), true);
        if (cell.sizeText() != VolumeContentContainerLocalizable::inaccessibleFolderSize() || cell.isCheckboxShown())
            return 13;
        cell.configure(model->rowItem(openRow), true);
        if (cell.sizeText() == VolumeContentContainerLocalizable::inaccessibleFolderSize() || !cell.isCheckboxShown())
            return 14;
        for (const int row : { lockedRow, openRow }) {
            const QRect rect = view->visualRect(model->index(row));
            // A point 16 pixels from the row's left edge, at half its height, lies on the
            // checkbox.
            const QPoint box(rect.left() + 16, rect.center().y());
            for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
                // A press reports the left button as held and a release reports no button held, as
                // a real mouse would.
                QMouseEvent event(type, QPointF(box), view->viewport()->mapToGlobal(QPointF(box)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(view->viewport(), &event);
            }
        }
        // Equality with a list of one title checks two things: the click on the locked row did
        // nothing, and the press and release on the open row ticked it exactly once.
        if (listener.ticked != QStringList { QStringLiteral("open") })
            return 15;

        // Its own column says it cannot be read, not that it is empty.
        FakeScheduler scheduler;
        OutlineListController column { scheduler };
        column.resize(OutlineListController::columnWidth, 300);
        column.show(locked, ColumnAvailability::available(), false);
        if (column.emptyFolderLabel().isHidden()
            || column.emptyFolderLabel().stringValue() != VolumeContentContainerLocalizable::inaccessibleFolderLabel())
            return 16;
        // The same column is used again for the readable folder, so the label must also disappear
        // once it no longer applies.
        column.show(open->asFolder(), ColumnAvailability::available(), false);
        return column.emptyFolderLabel().isHidden() ? 0 : 17;
    });

} // namespace

TEST(UnreadableFolder, aFolderScanShowsItAsInaccessibleAndLocked)
{
    testsupport::TempTree tree;
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    // The files are created while both folders are still accessible; afterwards an ordinary user
    // could not write into the locked one.
    tree.file("open/readable.bin", 40'000);
    tree.file("locked/secret.bin", 90'000);
    ::chmod(QFile::encodeName(tree.path("open")).constData(), 0755);
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0000);
    // The locked folder's mode is restored straight after the run, before a skip can leave the
    // test, because an ordinary user cannot list and delete the contents of a folder with mode
    // 0000.
    const int status = showUnreadable.run({ tree.root() });
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    // Where the rights cannot be given up the result would mean nothing, since root can read the
    // locked folder, so the test is skipped.
    if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(status, 0);
}
