/*
 * Builds and runs the modal alerts of the Selected list from localized texts. Plain notices go
 * through run(), and those the user may silence go through runSuppressible(), which looks in the
 * user defaults before it makes an alert and stores a tick after the alert closes. The two
 * questions build their own alerts, since their answer depends on which button was pressed. Each
 * alert comes from m_factory, and when that yields none, notices are skipped and questions answer
 * false.
 */
#include "Space_Atlas/operations/CollectionAlerts.h"

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include "VLCommonCocoaControls/VLAlert.h"
#include "platform/LocalPath.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>

namespace {

using AlertTexts = DoCollectionControllerLocalizable;

} // namespace

// An empty factory is replaced here, so m_factory can be called without a check, also by those who
// get it through factory().
CollectionAlerts::CollectionAlerts(platform::UserDefaults& defaults, AlertFactory factory)
    : m_defaults(defaults)
    , m_factory(factory ? std::move(factory) : AlertFactory([] { return VLAlert::create(); }))
{
}

void CollectionAlerts::itemIsInCollection(const FileSystemItem& item)
{
    // The key belongs to the kind of alert, not to the item: one tick silences this notice for
    // other items too.
    runSuppressible(suppressFileIsInCollectionKey, AlertTexts::cannotAddTheItemToTheSelectedListItemM(),
        AlertTexts::cannotAddTheItemToTheSelectedListItemIForItemPath(item.relativePath()),
        AlertTexts::cannotAddTheItemToTheSelectedListItemOkBtn());
}

void CollectionAlerts::parentIsInCollection(const FileSystemItem& parent, const FileSystemItem& item)
{
    // The text takes the collected parent first and the refused item second; both are relative
    // paths, so a swap would compile unnoticed.
    runSuppressible(suppressParentIsInCollectionKey, AlertTexts::cannotAddTheItemToTheSelectedListParentM(),
        AlertTexts::cannotAddTheItemToTheSelectedListParentIFor(parent.relativePath(), item.relativePath()),
        AlertTexts::cannotAddTheItemToTheSelectedListParentOkBtn());
}

void CollectionAlerts::childrenLeftForFolder(const FileSystemItem& folder)
{
    runSuppressible(suppressRemovedChildrenKey, AlertTexts::avoidDuplicationInTheSelectedListM(),
        AlertTexts::avoidDuplicationInTheSelectedListIForItemPath(folder.relativePath()),
        AlertTexts::avoidDuplicationInTheSelectedListOkBtn());
}

void CollectionAlerts::commandIsRunning(CollectionAction action)
{
    // These notices have no suppression box, so a command refused for this reason gets an answer
    // each time.
    switch (action) {
    case CollectionAction::remove:
        run(AlertTexts::cannotRemoveTheSelectedFilesM(), AlertTexts::cannotRemoveTheSelectedFilesI(),
            AlertTexts::cannotRemoveTheSelectedFilesOkBtn());
        break;
    case CollectionAction::move:
        run(AlertTexts::cannotMoveTheSelectedFilesM(), AlertTexts::cannotMoveTheSelectedFilesI(),
            AlertTexts::cannotMoveTheSelectedFilesOkBtn());
        break;
    case CollectionAction::copy:
        run(AlertTexts::cannotCopyTheSelectedFilesM(), AlertTexts::cannotCopyTheSelectedFilesI(),
            AlertTexts::cannotCopyTheSelectedFilesOkBtn());
        break;
    }
}

void CollectionAlerts::scanIsRunning(CollectionAction action)
{
    // Only the headline depends on the action. The informative text, the button and the key are
    // shared, so a box ticked on a refused remove also silences the notice for move and copy.
    QString message;
    switch (action) {
    case CollectionAction::remove:
        message = AlertTexts::cannotActionTheSelectedFilesMRemove();
        break;
    case CollectionAction::move:
        message = AlertTexts::cannotActionTheSelectedFilesMMove();
        break;
    case CollectionAction::copy:
        message = AlertTexts::cannotActionTheSelectedFilesMCopy();
        break;
    }
    runSuppressible(suppressAlertIsProcessingKey, message, AlertTexts::cannotActionTheSelectedFilesI(),
        AlertTexts::cannotActionTheSelectedFilesOkBtn());
}

bool CollectionAlerts::askToStopCommandForQuit()
{
    const std::shared_ptr<VLAlert> alert = m_factory();
    // Without an alert nobody agreed to stop, so the answer is false and the command goes on.
    if (!alert)
        return false;
    alert->setMessageText(AlertTexts::quitWhileProcessingM());
    alert->setInformativeText(AlertTexts::quitWhileProcessingI());
    alert->addButtonWithTitle(AlertTexts::quitWhileProcessingContinueBtn());
    alert->addButtonWithTitle(AlertTexts::quitWhileProcessingStopBtn());
    // Results count up from firstButtonReturn in the order the buttons were added. Continue was
    // added first, so Stop is firstButtonReturn + 1; any other result keeps the command running.
    return alert->runModal() == VLAlert::firstButtonReturn + 1;
}

bool CollectionAlerts::askForAnotherDestination(CollectionAction action, const QByteArray& path)
{
    const std::shared_ptr<VLAlert> alert = m_factory();
    if (!alert)
        return false;
    // Only copy is tested, so any other action gets the move texts.
    const bool copying = action == CollectionAction::copy;
    const QString shown = LocalPath::displayText(path);
    alert->setMessageText(
        copying ? AlertTexts::cannotCopyToTheChosenFolder() : AlertTexts::cannotMoveToTheChosenFolder());
    alert->setInformativeText(copying ? AlertTexts::cannotToTheChosenFolderICopiedForPath(shown)
                                      : AlertTexts::cannotToTheChosenFolderIMovedForPath(shown));
    alert->addButtonWithTitle(AlertTexts::cannotToTheChosenFolderChooseBtn());
    alert->addButtonWithTitle(AlertTexts::cannotToTheChosenFolderCancelBtn());
    // Here the button that means yes was added first, unlike in the quit question, so true is
    // firstButtonReturn itself. Changing the order of the two buttons would reverse the answer.
    return alert->runModal() == VLAlert::firstButtonReturn;
}

void CollectionAlerts::runSuppressible(
    const char* suppressKey, const QString& message, const QString& informative, const QString& button)
{
    const QString key = QLatin1String(suppressKey);
    // Checked before the factory is called, so a silenced notice makes no alert at all. A key that
    // was never stored reads as false and the notice shows.
    if (m_defaults.boolForKey(key, false))
        return;
    const std::shared_ptr<VLAlert> alert = m_factory();
    if (!alert)
        return;
    alert->setMessageText(message);
    alert->setInformativeText(informative);
    alert->addButtonWithTitle(button);
    alert->setShowsSuppressionButton(true);
    alert->runModal();
    // The box is read after runModal() returns, when the user's last change to it is in. Only a
    // tick is written; a box left empty stores nothing.
    if (const QAbstractButton* box = alert->suppressionButton(); box && box->isChecked())
        m_defaults.setBool(key, true);
}

void CollectionAlerts::run(const QString& message, const QString& informative, const QString& button)
{
    const std::shared_ptr<VLAlert> alert = m_factory();
    if (!alert)
        return;
    alert->setMessageText(message);
    alert->setInformativeText(informative);
    alert->addButtonWithTitle(button);
    // The result is dropped because the single button leaves nothing to decide.
    alert->runModal();
}
