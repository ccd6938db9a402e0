#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"

#include "Space_Atlas/promotion/VLSupportDialogFactory.h"

SupportDialogWindowPresenter::SupportDialogWindowPresenter()
    : m_vc(VLSupportDialogFactory::generateSupportDialog())
{
}

SupportDialogWindowPresenter& SupportDialogWindowPresenter::shared()
{
    // Lives for the rest of the run, like the windows it shows.
    static SupportDialogWindowPresenter* presenter = new SupportDialogWindowPresenter;
    return *presenter;
}

void SupportDialogWindowPresenter::showWindow()
{
    if (m_vc)
        m_vc->showWindow();
}
