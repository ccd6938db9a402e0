#include "Space_Atlas/promotion/AboutWindowPresenter.h"

#include "Space_Atlas/promotion/AboutFactory.h"
#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"

AboutWindowPresenter& AboutWindowPresenter::shared()
{
    // Lives for the rest of the run, like the window it shows.
    static AboutWindowPresenter* presenter = new AboutWindowPresenter;
    return *presenter;
}

void AboutWindowPresenter::showWindow()
{
    if (!m_vc)
        m_vc = AboutFactory::generateAbout([] { SupportDialogWindowPresenter::shared().showWindow(); });
    m_vc->showWindow();
}
