/*
 * Builds the menu bar, keeps its items enabled or disabled to match the program's state, and sends
 * a chosen item to whoever carries it out. An item takes the first route that fits: the review
 * sheet while it is shown, the delegates for file commands, the diagram, or else one of the target
 * functions. Validation and triggering walk these routes in the same order, and triggering
 * validates first. The menus must be built by awakeFromNib before an item can be looked up or
 * triggered.
 */
#include "Space_Atlas/app/MainMenuController.h"

#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/texts/MainMenuControllerLocalizable.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "VLLocalizedMenu/MainMenuLocalizer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// This property carries the item's number from addItem to validateMenuItem, which is handed just
// the action.
constexpr const char* itemProperty = "mainMenuItem";

// These three commands go to whichever list or panel can perform them; no value means that the
// item takes another route.
std::optional<MainMenuAction> routedAction(MainMenuController::Item item)
{
    switch (item) {
    case MainMenuController::Item::fileShowInFinder:
        return MainMenuAction::showInFinder;
    case MainMenuController::Item::fileQuickLook:
        return MainMenuAction::quickLook;
    case MainMenuController::Item::fileGetInfo:
        return MainMenuAction::getInfo;
    default:
        return std::nullopt;
    }
}

} // namespace

// The bar is created without a parent, so this object deletes it unless a window has adopted it by
// then.
MainMenuController::MainMenuController(
    std::weak_ptr<RadialController> diagram, Targets targets, QObject* parent)
    : QObject(parent)
    , m_mainMenu(new QMenuBar)
    , m_diagram(std::move(diagram))
    , m_targets(std::move(targets))
{
}

MainMenuController::~MainMenuController()
{
    // The window owns the bar once it shows it.
    if (m_mainMenu && !m_mainMenu->parent())
        delete m_mainMenu;
}

// Creates the action, tags it with its item number and records it in both lookup tables. An item
// must be added once only, because a second call with the same item would replace the first action
// in the tables.
QAction* MainMenuController::addItem(QMenu* menu, const QString& title, Item item, const QKeySequence& key)
{
    QAction* action = menu->addAction(title);
    action->setProperty(itemProperty, int(item));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        // The application-wide context lets the key work from any of the program's windows, not
        // just from the one showing the bar.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    // The sheet's presenter tells the routed commands apart by their code.
    if (const std::optional<MainMenuAction> routed = routedAction(item))
        action->setData(int(*routed));
    // Mouse and keyboard both end in trigger, which checks the item again before acting.
    connect(action, &QAction::triggered, this, [this, item] { trigger(item); });
    m_items[item] = action;
    m_menus[item] = menu;
    return action;
}

// The order matters: the items are added first, then the localizer retitles the finished bar, then
// the menus are hooked up for validation. The event filter comes last, once the item table is
// complete. This is meant to run once, since a second run would append all the menus again.
void MainMenuController::awakeFromNib(std::optional<MainMenuDelegate> volumesController)
{
    using Text = MainMenuControllerLocalizable;
    // The standard titles are the localizer's keys; it retitles them below.
    QMenu* file = m_mainMenu->addMenu(QStringLiteral("File"));
    addItem(file, Text::scan(), Item::scan, QKeySequence(Qt::CTRL | Qt::Key_R));
    addItem(file, Text::scanCustomFolder(), Item::scanCustomFolder, QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addSeparator();
    addItem(file, QStringLiteral("Show in File Manager"), Item::fileShowInFinder,
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    addItem(file, QStringLiteral("Quick Look"), Item::fileQuickLook, QKeySequence(Qt::CTRL | Qt::Key_Y));
    addItem(file, QStringLiteral("Get Info"), Item::fileGetInfo, QKeySequence(Qt::CTRL | Qt::Key_I));
    file->addSeparator();
    // Linux desktops call this window Preferences.
    addItem(file, Text::preferences(), Item::showPreferences, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    file->addSeparator();
    // Marked as the application's Quit.
    addItem(file, QStringLiteral("Quit AppName"), Item::quit, QKeySequence(Qt::CTRL | Qt::Key_Q))
        ->setMenuRole(QAction::QuitRole);

    QMenu* edit = m_mainMenu->addMenu(QStringLiteral("Edit"));
    addItem(edit, QStringLiteral("Copy"), Item::copy, QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* view = m_mainMenu->addMenu(QStringLiteral("View"));
    addItem(view, Text::foldersOutline(), Item::foldersOutline, QKeySequence(Qt::CTRL | Qt::Key_1))
        ->setCheckable(true);
    addItem(view, Text::biggestFiles(), Item::biggestFiles, QKeySequence(Qt::CTRL | Qt::Key_2))
        ->setCheckable(true);

    QMenu* go = m_mainMenu->addMenu(QStringLiteral("Go"));
    addItem(go, Text::goToParentFolder(), Item::goToParentFolder, QKeySequence(Qt::CTRL | Qt::Key_Up));
    addItem(
        go, Text::goToRootFolder(), Item::goToRootFolder, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
    go->addSeparator();
    addItem(go, Text::addFolderToFavorites(), Item::addFolderFavorites);

    QMenu* selected = m_mainMenu->addMenu(Text::selected());
    addItem(selected, QStringLiteral("Select"), Item::select);
    selected->addSeparator();
    addItem(selected, Text::remove(), Item::remove, QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    addItem(selected, Text::moveToFolder(), Item::moveToFolder);
    addItem(selected, Text::copyToFolder(), Item::toFolderCopy);
    selected->addSeparator();
    addItem(selected, Text::deselectAll(), Item::deselectAll);

    QMenu* help = m_mainMenu->addMenu(QStringLiteral("Help"));
    addItem(help, QStringLiteral("AppName Help"), Item::help, QKeySequence(QKeySequence::HelpContents));
    help->addSeparator();
    addItem(help, Text::news(), Item::news);
    addItem(help, Text::showNewsAutomatically(), Item::showNewsAutomatically)->setCheckable(true);
    // The same window as the help-desk button beside the volume list, under the same name.
    addItem(help, NoScannedVolumeViewControllerLocalizable::helpDeskTooltip(), Item::tools);
    // Linux desktops keep the about item at the foot of the Help menu.
    help->addSeparator();
    addItem(help, QStringLiteral("About AppName"), Item::about);

    // Titles the localizer does not know stay as given.
    MainMenuLocalizer localizer(PromoManager::getAppName());
    localizer.localizeWithMenu(m_mainMenu.data(), [](QAction*) {});

    for (QMenu* menu : { file, edit, view, go, selected, help }) {
        // Validating just before a menu opens means that its items show the state of that moment,
        // with no need to track changes in between.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { validateMenu(menu); });
        // Keys reach their items again once the menu is closed.
        connect(menu, &QMenu::aboutToHide, this, [menu] {
            for (QAction* action : menu->actions()) {
                // Qt ignores the shortcut of a disabled action, so a state left over from the last
                // opening could block a key after the conditions have changed. Enabling is
                // harmless here because trigger validates anyway. Items without a key keep their
                // state until the next validation.
                if (!action->shortcut().isEmpty())
                    action->setEnabled(true);
            }
        });
    }
    if (volumesController)
        addDelegateToArray(std::move(*volumesController));
    // Before a key is matched to an item, the item is validated again.
    qApp->installEventFilter(this);
}

// Installed on the application, this sees the events of all its objects. Qt sends ShortcutOverride
// before it matches a key to a shortcut, so the enabled state set here is the one the match uses.
// The event is not consumed and goes on to its receiver.
bool MainMenuController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Just the items bound to the pressed key are validated: Ctrl+C, for example, refreshes
        // Copy and leaves the others alone.
        for (const auto& [item, action] : m_items) {
            (void)item;
            if (action->shortcut() == pressed)
                action->setEnabled(validateMenuItem(action));
        }
    }
    return QObject::eventFilter(watched, event);
}

QAction* MainMenuController::action(Item item) const
{
    // Gives null for an item that was not added, which validateMenuItem then rejects.
    const auto found = m_items.find(item);
    return found == m_items.end() ? nullptr : found->second;
}

QMenu* MainMenuController::menuOf(Item item) const
{
    const auto found = m_menus.find(item);
    return found == m_menus.end() ? nullptr : found->second;
}

// A delegate lacking either function is dropped here, so the loops below can rely on both being
// set. Delegates are asked in the order in which they were added.
void MainMenuController::addDelegateToArray(MainMenuDelegate delegate)
{
    if (!delegate.canPerformMainMenuAction || !delegate.performMainMenuAction)
        return;
    m_delegates.push_back(std::move(delegate));
}

// A target that was not set counts as a hidden sheet.
bool MainMenuController::isReviewWindowVisible() const
{
    return m_targets.isReviewWindowVisible && m_targets.isReviewWindowVisible();
}

bool MainMenuController::isSomeDelegateCanPerformMainMenuAction(MainMenuAction action, QAction* item) const
{
    // The review sheet over the window takes the item commands for its own rows: the lists
    // behind it keep their focus but are not the ones the user works in.
    if (isReviewWindowVisible())
        return m_collection && m_collection->canPerform(action, item);
    // One willing delegate is enough to enable the item; the collection is asked last, as the
    // fallback.
    for (const MainMenuDelegate& delegate : m_delegates) {
        if (delegate.canPerform(action, item))
            return true;
    }
    return m_collection && m_collection->canPerform(action, item);
}

// Must follow the same rules as isSomeDelegateCanPerformMainMenuAction, or an enabled item could
// do nothing.
void MainMenuController::performForSomeDelegateAction(MainMenuAction action, QAction* sender)
{
    bool performed = false;
    // The lists behind the review sheet step aside, as for the check above.
    if (!isReviewWindowVisible()) {
        for (const MainMenuDelegate& delegate : m_delegates) {
            // The loop does not stop at the first taker, so each delegate that can perform the
            // action does so.
            if (delegate.canPerform(action, sender)) {
                delegate.performMainMenuAction(action);
                performed = true;
            }
        }
    }
    // The collection gets the action when the sheet is shown or when no delegate took it, so a
    // list and the collection do not both act on one command.
    if (!performed && m_collection && m_collection->canPerform(action, sender))
        m_collection->performMainMenuAction(action);
}

// Remove, move and copy appear here and in sheetCommand too. Callers must ask sheetCommand first,
// or these commands would reach the diagram while the review sheet is shown.
std::optional<DiagramMenuCommand> MainMenuController::diagramCommand(Item item) const
{
    switch (item) {
    case Item::copy:
        return DiagramMenuCommand::copy;
    case Item::goToParentFolder:
        return DiagramMenuCommand::moveUpToParentFolder;
    case Item::goToRootFolder:
        return DiagramMenuCommand::showDiskStructure;
    case Item::addFolderFavorites:
        return DiagramMenuCommand::addToFavorite;
    case Item::select:
        return DiagramMenuCommand::selectDeselectCurrentPointedSector;
    case Item::remove:
        return DiagramMenuCommand::removeSelectedFile;
    case Item::moveToFolder:
        return DiagramMenuCommand::moveToFolder;
    case Item::toFolderCopy:
        return DiagramMenuCommand::copyToFolder;
    default:
        return std::nullopt;
    }
}

// Gives a value just while the review sheet is visible. Remove then acts on the collection; with
// the sheet hidden the same item falls through to the diagram.
std::optional<CollectionAction> MainMenuController::sheetCommand(Item item) const
{
    if (!isReviewWindowVisible())
        return std::nullopt;
    switch (item) {
    case Item::remove:
        return CollectionAction::remove;
    case Item::moveToFolder:
        return CollectionAction::move;
    case Item::toFolderCopy:
        return CollectionAction::copy;
    default:
        return std::nullopt;
    }
}

// Decides whether an item may be used now, and as a side effect refreshes the check marks of the
// checkable items. Actions without the item property, such as separators, are refused.
bool MainMenuController::validateMenuItem(QAction* item)
{
    if (!item || !item->property(itemProperty).isValid())
        return false;
    const Item which = static_cast<Item>(item->property(itemProperty).toInt());
    // Once the sheet claims a command its answer is final: a refusal does not fall through to the
    // diagram.
    if (const std::optional<CollectionAction> action = sheetCommand(which))
        return m_targets.canRunCollectionCommand && m_targets.canRunCollectionCommand(*action);
    if (const std::optional<MainMenuAction> routed = routedAction(which))
        return isSomeDelegateCanPerformMainMenuAction(*routed, item);
    if (const std::optional<DiagramMenuCommand> command = diagramCommand(which)) {
        // The diagram is held weakly, so its commands become disabled once it is gone.
        auto diagram = m_diagram.lock();
        return diagram && diagram->validateMenuCommand(*command, item);
    }
    // Switching lists is blocked while the preferences or the review sheet are open; the other
    // items below do not look at this.
    const bool sheetsClosed = !(m_targets.isPreferencesVisible && m_targets.isPreferencesVisible())
        && !isReviewWindowVisible();
    switch (which) {
    case Item::scan:
        // Each case also tests that the target function is set, which lets the switch in trigger
        // call it without a further check.
        return m_targets.scan && m_targets.validateScan && m_targets.validateScan(item);
    case Item::scanCustomFolder:
        return m_targets.scanCustomFolder && m_targets.validateScanCustomFolder
            && m_targets.validateScanCustomFolder(item);
    case Item::showPreferences:
        return bool(m_targets.showPreferences);
    case Item::quit:
        return bool(m_targets.quit);
    case Item::help:
        return bool(m_targets.openHelp);
    case Item::about:
        return bool(m_targets.showAbout);
    case Item::news:
        return bool(m_targets.openNews);
    case Item::tools:
        return bool(m_targets.showOptimizationTools);
    case Item::showNewsAutomatically:
        // The mark follows the stored setting, even when the item ends up disabled because the
        // setter is missing.
        item->setChecked(m_targets.isNeedShowNewsAutomatically && m_targets.isNeedShowNewsAutomatically());
        return m_targets.isNeedShowNewsAutomatically && m_targets.setIsNeedShowNewsAutomatically;
    case Item::foldersOutline:
    case Item::biggestFiles: {
        // Segment 0 is the folders outline and 1 the biggest files. If the selected segment is 1,
        // the first item loses its mark and the second gains it.
        const int segment = which == Item::foldersOutline ? 0 : 1;
        item->setChecked(m_targets.selectedSegment && m_targets.selectedSegment() == segment);
        return sheetsClosed && m_targets.selectSegment;
    }
    case Item::deselectAll:
        return m_targets.deselectAll && m_targets.canDeselectAll && m_targets.canDeselectAll();
    // An item that has no case in this switch and no earlier route stays disabled.
    default:
        return false;
    }
}

void MainMenuController::validateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            action->setEnabled(validateMenuItem(action));
    }
}

void MainMenuController::validateAll()
{
    // The table is keyed by item, so a menu is validated once for each item it holds.
    for (const auto& [item, menu] : m_menus) {
        (void)item;
        validateMenu(menu);
    }
}

// Carries out an item, whether it was clicked or reached by its key. The routes are tried in the
// same order as in validateMenuItem, so the one that was checked is the one that runs. Adding a
// route or a case means changing both methods.
void MainMenuController::trigger(Item item)
{
    QAction* sender = action(item);
    // A key reaches an item whose menu was not opened: it is checked now.
    if (!validateMenuItem(sender))
        return;
    if (const std::optional<CollectionAction> action = sheetCommand(item)) {
        m_targets.runCollectionCommand(*action);
        return;
    }
    if (const std::optional<MainMenuAction> routed = routedAction(item)) {
        performForSomeDelegateAction(*routed, sender);
        return;
    }
    // The locked pointer keeps the diagram alive until its command returns.
    if (const std::optional<DiagramMenuCommand> command = diagramCommand(item)) {
        if (auto diagram = m_diagram.lock())
            diagram->performMenuCommand(*command);
        return;
    }
    // The functions called in this switch were all found to be set by the validation above, so
    // they are called directly.
    switch (item) {
    case Item::scan:
        m_targets.scan();
        return;
    case Item::scanCustomFolder:
        m_targets.scanCustomFolder();
        return;
    case Item::showPreferences:
        m_targets.showPreferences();
        return;
    case Item::quit:
        m_targets.quit();
        return;
    case Item::help:
        m_targets.openHelp();
        return;
    case Item::about:
        m_targets.showAbout();
        return;
    case Item::tools:
        m_targets.showOptimizationTools();
        return;
    case Item::news:
        m_targets.openNews();
        return;
    case Item::showNewsAutomatically: {
        // The new value is taken from the stored setting and not from the mark, because Qt toggles
        // a checkable action before it reports the trigger and validation then resets the mark. A
        // stored true, for example, is saved as false and the mark is cleared.
        const bool show = !m_targets.isNeedShowNewsAutomatically();
        m_targets.setIsNeedShowNewsAutomatically(show);
        sender->setChecked(show);
        return;
    }
    case Item::foldersOutline:
        m_targets.selectSegment(0);
        return;
    case Item::biggestFiles:
        m_targets.selectSegment(1);
        return;
    case Item::deselectAll:
        m_targets.deselectAll();
        return;
    default:
        return;
    }
}
