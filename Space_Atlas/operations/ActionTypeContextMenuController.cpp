/*
 * Keeps the chosen action as a number in the user defaults and shows it as a menu and as button
 * titles. Construction builds the menu once, with one checkable item per action and the action's
 * number as the item's data. A press goes through onMenuItemPressed to setAction, which stores the
 * number and then tells the listeners. Titles and check marks read the store again through
 * action(), as no member holds a copy that could go stale.
 */
#include "Space_Atlas/operations/ActionTypeContextMenuController.h"

#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"

#include "VLCocoaPackage/CustomButton.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// The main button's title ("Review & Remove") and the menu item's title ("Remove").
QString actionButtonTitleFor(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        return ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle();
    case CollectionAction::move:
        return ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle();
    case CollectionAction::copy:
        return ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle();
    }
    // A value that matches no case gives an empty title.
    return {};
}

QString menuItemTitleFor(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        return ActionTypeContextMenuControllerLocalizable::removeMenuItemTitle();
    case CollectionAction::move:
        return ActionTypeContextMenuControllerLocalizable::moveMenuItemTitle();
    case CollectionAction::copy:
        return ActionTypeContextMenuControllerLocalizable::copyMenuItemTitle();
    }
    return {};
}

} // namespace

ActionTypeContextMenuController::ActionTypeContextMenuController()
    : ActionTypeContextMenuController(platform::UserDefaults::standard())
{
}

ActionTypeContextMenuController::ActionTypeContextMenuController(platform::UserDefaults& defaults)
    : m_defaults(defaults)
    , m_menu(std::make_unique<QMenu>())
{
    setUpMenu();
}

// Defined here, where QMenu is a complete type; the header only declares it, and the unique_ptr
// must be able to delete it.
ActionTypeContextMenuController::~ActionTypeContextMenuController() = default;

void ActionTypeContextMenuController::setUpMenu()
{
    for (CollectionAction action : CollectionActions::all) {
        QAction* item = m_menu->addAction(menuItemTitleFor(action));
        // This number is what validateMenuItem and onMenuItemPressed read back, so the item's
        // title plays no part in the choice.
        item->setData(int(action));
        item->setCheckable(true);
        // The menu is the context object, so the connection ends with it and the captured this is
        // not used after the controller is gone.
        QObject::connect(item, &QAction::triggered, m_menu.get(), [this, item] { onMenuItemPressed(item); });
    }
    // The check marks follow the stored action, which another copy of the program may change.
    QObject::connect(m_menu.get(), &QMenu::aboutToShow, m_menu.get(), [this] {
        for (QAction* item : m_menu->actions())
            validateMenuItem(item);
    });
}

void ActionTypeContextMenuController::addWithListener(
    WeakReference<ActionTypeContextMenuControllerListener> listener)
{
    m_listeners.add(std::move(listener));
}

CollectionAction ActionTypeContextMenuController::action() const
{
    // With 7 stored, fromRaw finds no action and the second fallback gives remove.
    const std::optional<qint64> stored = m_defaults.integerForKey(QLatin1String(actionKey));
    return CollectionActions::fromRaw(stored.value_or(0)).value_or(CollectionAction::remove);
}

void ActionTypeContextMenuController::setAction(CollectionAction action)
{
    // Stored before the listeners run, because CollectionCommands reads action() again from its
    // callback and must find the new choice.
    m_defaults.setInteger(QLatin1String(actionKey), int(action));
    m_listeners.forEach([this](ActionTypeContextMenuControllerListener& listener) {
        listener.actionTypeMenuControllerDidChangeAction(*this);
    });
}

void ActionTypeContextMenuController::showContextMenuForView(QWidget* view)
{
    if (!view)
        return;
    // popup() returns at once; the choice arrives later through the item's triggered signal.
    m_menu->popup(view->mapToGlobal(view->rect().center()));
}

QString ActionTypeContextMenuController::currentActionButtonTitle() const
{
    return actionButtonTitleFor(action());
}

void ActionTypeContextMenuController::updateActionButtonTitle(QAbstractButton* button) const
{
    if (!button)
        return;
    QString title = currentActionButtonTitle();
    // The kit's buttons draw their title as it is; Qt's own read "&" as the mark of a
    // shortcut letter, which would turn "Review & Remove" into an underlined space.
    if (auto* styled = qobject_cast<CustomButton*>(button))
        styled->setTitle(title);
    else
        button->setText(title.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

bool ActionTypeContextMenuController::validateMenuItem(QAction* item) const
{
    // Qt flips a checkable item's mark on each click, so the mark is worked out from the stored
    // action rather than trusted.
    if (item)
        item->setChecked(item->data().toInt() == int(action()));
    return true;
}

void ActionTypeContextMenuController::onMenuItemPressed(QAction* item)
{
    if (!item)
        return;
    bool isNumber = false;
    // A failed conversion also gives 0, which is a valid action number; the flag keeps such an
    // item from choosing that action.
    const int tag = item->data().toInt(&isNumber);
    if (!isNumber)
        return;
    if (const std::optional<CollectionAction> chosen = CollectionActions::fromRaw(tag))
        setAction(*chosen);
}
