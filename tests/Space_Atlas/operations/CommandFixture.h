#pragma once

#include "CollectionFixture.h"
#include "ManualScheduler.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/DestinationFolderChooser.h"
#include "Space_Atlas/operations/DoCollectionCurrentOperationListener.h"
#include "Space_Atlas/operations/DoCollectionScanControl.h"
#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/OperationPerformerBuilder.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/ReviewSheetPresenter.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

#include <deque>

// The review sheet as the collection drives it: records what it is asked, starts the
// manager as its buttons would, and is dismissed by the test.
class FakeSheet : public ReviewSheetPresenter {
public:
    FakeSheet(
        std::shared_ptr<OperationsManager> manager, ActionTypeContextMenuController& actionMenu, bool canShow)
        : manager(std::move(manager))
        , m_actionMenu(actionMenu)
        , m_canShow(canShow)
    {
    }

    bool presentAsSheet(std::function<void()> dismissed) override
    {
        if (!m_canShow)
            return false;
        m_dismissed = std::move(dismissed);
        visible = true;
        return true;
    }
    bool isVisible() const override { return visible; }
    void dismissSheet() override { dismiss(); }
    void changeActionTypeTo(CollectionAction action) override { m_actionMenu.setAction(action); }
    void startOperation() override { manager->start(); }
    bool canPerformMainMenuAction(QAction*) override { return true; }
    void performMainMenuAction(QAction*) override { ++menuActions; }

    // The close button.
    void dismiss()
    {
        visible = false;
        if (m_dismissed)
            std::exchange(m_dismissed, nullptr)();
    }

    std::shared_ptr<OperationsManager> manager;
    bool visible = false;
    int menuActions = 0;

private:
    ActionTypeContextMenuController& m_actionMenu;
    bool m_canShow;
    std::function<void()> m_dismissed;
};

// The folder panel: answers the folders the test queues, then cancels.
class QueuedFolderChooser : public DestinationFolderChooser {
public:
    std::optional<QUrl> chooseFolder(const QString& message, const QString&) override
    {
        messages << message;
        if (whileShown)
            whileShown();
        if (answers.empty())
            return std::nullopt;
        const QString folder = answers.front();
        answers.pop_front();
        return QUrl::fromLocalFile(folder);
    }
    std::deque<QString> answers;
    QStringList messages;
    std::function<void()> whileShown;
};

class RecordingOperationState : public DoCollectionCurrentOperationListener {
public:
    void doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state) override
    {
        states.push_back(state);
    }
    void onCollectionWillShowReviewWindow() override { ++reviewWindows; }
    std::vector<DoCollectionCurrentOperationState> states;
    int reviewWindows = 0;
};

class RecordingScanControl : public DoCollectionScanControl {
public:
    void startAction() override { calls << "start"; }
    void stopAction() override { calls << "stop"; }
    void showPreviewForPath(const QByteArray& path) override { calls << "preview " + QFile::decodeName(path); }
    QStringList calls;
};

// A transfer that fails the data of the n-th regular file it copies (counted over the
// fixture's life), as a full disk would.
class FailingTransfer : public FileTransfer {
public:
    int failAtFile = 0;
    int filesSeen = 0;

protected:
    int beforeCopyingFileData(const QByteArray&) override { return ++filesSeen == failAtFile ? EIO : 0; }
};

// The collection of CollectionFixture wired for commands on real files: a temporary folder
// scanned as the tree "files" (its items made on demand), the review sheet, the folder
// panel, the scan controller and the operation listener as recording fakes, the
// performers on a clock the test drives.
struct CommandFixture : CollectionFixture {
    testsupport::TempTree files;
    std::shared_ptr<FileSystemTree> realTree = FileSystemTree::create();
    FolderSystemItem* realRoot = FolderSystemItem::initWithPathSizeNoParent(
        realTree->mainArena(), QFile::encodeName(files.root()), nullptr, 0, false, 0, false, false);
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<FailingTransfer> transfer = std::make_shared<FailingTransfer>();
    std::shared_ptr<QueuedFolderChooser> chooser = std::make_shared<QueuedFolderChooser>();
    std::shared_ptr<RecordingOperationState> operationState = std::make_shared<RecordingOperationState>();
    std::shared_ptr<RecordingScanControl> scanControl = std::make_shared<RecordingScanControl>();
    std::vector<std::shared_ptr<FakeSheet>> sheets;
    bool sheetCanShow = true;
    std::vector<std::pair<bool, bool>> reports; // (success, containsRegularFiles)
    std::vector<std::pair<bool, QWidget*>> sheetReports; // (success, the sheet's window)
    std::vector<bool> busyWhilePanelShown;

    CommandFixture()
    {
        collection->commands().setFolderChooser(chooser);
        chooser->whileShown
            = [this] { busyWhilePanelShown.push_back(collection->commands().isProcessingFiles()); };
        collection->commands().setCurrentOperationListener(operationState);
        collection->commands().setScanControl(scanControl);
        collection->commands().setReviewSheetFactory(
            [this](const std::shared_ptr<OperationsManager>& manager, ActionTypeContextMenuController& menu,
                const std::shared_ptr<SelectionInfoState>&) {
                sheets.push_back(std::make_shared<FakeSheet>(manager, menu, sheetCanShow));
                return sheets.back();
            });
        OperationsManager::Services services;
        services.performerBuilder = std::make_shared<OperationPerformerBuilder>(scheduler, nullptr, transfer);
        services.completionReport
            = [this](bool success, bool regular) { reports.emplace_back(success, regular); };
        services.sheetReport = [this](bool success, QWidget* window) { sheetReports.emplace_back(success, window); };
        collection->commands().setOperationsServices(services);
    }

    ~CommandFixture()
    {
        // A command left running finishes before its files go away.
        finishWork();
    }

    // A real file of `bytes` bytes in the temporary folder, and its tree item.
    ItemRef realFile(const QString& name, qint64 bytes = 10)
    {
        files.file(name, bytes);
        return FileSystemItem::initWithPathSize(QFile::encodeName(name), realRoot, bytes, 0, false, false)
            ->ref();
    }
    ItemRef realFolder(const QString& name)
    {
        files.mkdir(name);
        return FolderSystemItem::initWithPathSize(
            QFile::encodeName(name), realRoot, 0, false, 0, false, false)
            ->ref();
    }

    bool finished() const
    {
        return !operationState->states.empty()
            && operationState->states.back() == DoCollectionCurrentOperationState::none;
    }

    static void finishWork()
    {
        PerformerQueues::removeQueue().waitForDone();
        PerformerQueues::copyQueue().sync([] {});
        PerformerQueues::moveQueue().sync([] {});
        PerformerQueues::progressQueue().sync([] {});
        QCoreApplication::processEvents();
    }

    // Lets the work queues finish, then moves the clock in half-second steps, handing each
    // report to the main thread, until `done` holds; false when it never does.
    bool driveUntil(const std::function<bool()>& done)
    {
        for (int step = 0; step < 40; ++step) {
            finishWork();
            if (done())
                return true;
            scheduler->advance(500);
            finishWork();
        }
        return done();
    }
    bool driveToFinish()
    {
        return driveUntil([this] { return finished(); });
    }
};
