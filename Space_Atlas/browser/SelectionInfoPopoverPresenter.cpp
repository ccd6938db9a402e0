/*
 * Builds a message popover for a locked item and shows it at the pressed button. present picks the
 * variant with an action button when the popover offers the preferences, else the plain message,
 * and keeps the controller in m_controller until the next one replaces it. presenterFor wraps a
 * presenter in a callable that owns it.
 */
#include "Space_Atlas/browser/SelectionInfoPopoverPresenter.h"

#include "Space_Atlas/controls/MessagePopoverController.h"
#include "Space_Atlas/controls/MessagePopoverInfoImpl.h"
#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"

SelectionInfoPopoverPresenter::SelectionInfoPopoverPresenter(
    QWidget* view, std::function<void()> showGeneralPreferences)
    : m_view(view)
    , m_showGeneralPreferences(std::move(showGeneralPreferences))
{
}

// Defined here because the unique_ptr needs the complete MessagePopoverController to delete it.
SelectionInfoPopoverPresenter::~SelectionInfoPopoverPresenter() = default;

void SelectionInfoPopoverPresenter::present(const SelectionInfoButton::Popover& popover, QRect anchor)
{
    std::unique_ptr<MessagePopoverController> controller;
    if (popover.offersPreferences) {
        // The action looks m_controller up when it is pressed, by which time the member holds the
        // controller built below.
        auto info = MessagePopoverInfoImpl::newWithMessage(popover.message, std::nullopt, std::nullopt,
            VolumeContentContainerLocalizable::goToBiggestButtonTitle(), [this] {
                // The preferences take over: the explanation has done its work.
                if (m_controller && m_controller->popover())
                    m_controller->popover()->performClose();
                if (m_showGeneralPreferences)
                    m_showGeneralPreferences();
            });
        controller = MessagePopoverController::popoverWithActionButton(*info);
        if (controller)
            controller->setMessageWidth(hiddenItemMessageWidth);
    } else {
        controller = MessagePopoverController::popoverWithMessage(popover.message);
    }
    m_controller = std::move(controller);
    if (m_controller && m_controller->popover())
        m_controller->popover()->showRelativeToRect(anchor, m_view);
}

std::function<void(const SelectionInfoButton::Popover&, QRect)> SelectionInfoPopoverPresenter::presenterFor(
    QWidget* view, std::function<void()> showGeneralPreferences)
{
    // Shared because std::function needs a copyable callable and the presenter, with its
    // unique_ptr, is not copyable; copies of the function thus replace the same popover.
    auto presenter = std::make_shared<SelectionInfoPopoverPresenter>(view, std::move(showGeneralPreferences));
    return [presenter](const SelectionInfoButton::Popover& popover, QRect anchor) {
        presenter->present(popover, anchor);
    };
}
