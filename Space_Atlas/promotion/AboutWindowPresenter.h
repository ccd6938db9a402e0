#pragma once

#include "VLCommonCocoaControls/VLAboutWC.h"

#include <memory>

// The one about window of the process, made on first use and brought to the front on every
// later request. Its contact-us button opens the support dialog.
class AboutWindowPresenter {
public:
    static AboutWindowPresenter& shared();

    // None until the window was first asked for.
    VLAboutWC* vc() const { return m_vc.get(); }
    void showWindow();

private:
    AboutWindowPresenter() = default;

    std::unique_ptr<VLAboutWC> m_vc;
};
