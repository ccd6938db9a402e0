/*
 * Wires the panel's two callbacks back to the presenter through a guarded pointer and leaves the
 * panel to whichever container adopts it. The panel is made without a parent, so until then the
 * presenter has to delete it.
 */
#include "Space_Atlas/scanning/ExtraToolsPanelPresenter.h"

#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/scanning/ExtraToolsPanelViewController.h"
#include "VLCocoaPackage/IsMouseOver.h"

ExtraToolsPanelPresenter::ExtraToolsPanelPresenter(std::function<void()> showSupportDialog, QObject* parent)
    : QObject(parent)
    , m_showSupportDialog(std::move(showSupportDialog))
    , m_vc(new ExtraToolsPanelViewController)
{
    // An adopted panel can outlive the presenter; the guard then turns its clicks into no-ops.
    const QPointer<ExtraToolsPanelPresenter> self(this);
    m_vc->setBlocks(
        [self] {
            if (self && self->m_showSupportDialog)
                self->m_showSupportDialog();
        },
        [self] {
            if (self)
                GearloftDialogWC::sharedController().pleaseShowWindow();
        });
}

// m_vc reads null once a container has deleted the panel, so it is not deleted twice.
ExtraToolsPanelPresenter::~ExtraToolsPanelPresenter()
{
    // The panel goes with its presenter unless a container has taken it.
    if (m_vc && !m_vc->parent())
        delete m_vc;
}

void ExtraToolsPanelPresenter::addTo(QWidget* container)
{
    IsMouseOver::addToContainer(m_vc, container);
}

QWidget* ExtraToolsPanelPresenter::view() const
{
    return m_vc;
}
