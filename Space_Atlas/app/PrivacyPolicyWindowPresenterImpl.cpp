/*
 * Shows the privacy-policy window as a sheet and carries the user's answer back to the caller.
 * create makes the presenter the controller's delegate, showAsSheetTo stores the completion and
 * opens the sheet, and the delegate call closes the sheet and then reports the answer.
 */
#include "Space_Atlas/app/PrivacyPolicyWindowPresenterImpl.h"

#include "Space_Atlas/app/PrivacyPolicyFactory.h"
#include "VLCocoaPackage/Tabs.h"
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowController.h"

#include <QWidget>

std::shared_ptr<PrivacyPolicyWindowPresenterImpl> PrivacyPolicyWindowPresenterImpl::create(
    std::shared_ptr<PrivacyPolicyWindowController> controller)
{
    if (!controller)
        controller = PrivacyPolicyFactory::generatePrivacyPolicy();
    auto presenter = std::make_shared<PrivacyPolicyWindowPresenterImpl>(Private {}, std::move(controller));
    // weak_from_this gives a usable pointer only once a shared_ptr owns the object, so this can't
    // move into the constructor.
    presenter->m_privacyPolicyWC->setDelegate(presenter->weak_from_this());
    return presenter;
}

PrivacyPolicyWindowPresenterImpl::PrivacyPolicyWindowPresenterImpl(
    Private, std::shared_ptr<PrivacyPolicyWindowController> controller)
    : m_privacyPolicyWC(std::move(controller))
{
}

void PrivacyPolicyWindowPresenterImpl::showAsSheetTo(
    QWidget* parent, std::function<void(bool accepted)> completion)
{
    // Stored before the checks, so even a request that shows nothing replaces the earlier
    // completion.
    m_completion = std::move(completion);
    QWidget* window = m_privacyPolicyWC->window();
    if (!window || !parent)
        return;
    Tabs::vl_beginSheet(parent, window);
}

void PrivacyPolicyWindowPresenterImpl::privacyPolicyWindowUserDidDecisionTo(
    bool decision, PrivacyPolicyWindowController& controller)
{
    QWidget* window = controller.window();
    if (!window)
        return;
    // Closed before the completion runs, which may open the sheet again.
    Tabs::vl_endSheet(window);
    if (m_completion) {
        // A copy: the completion may ask for the sheet again and replace itself.
        const std::function<void(bool)> completion = m_completion;
        completion(decision);
    }
}
