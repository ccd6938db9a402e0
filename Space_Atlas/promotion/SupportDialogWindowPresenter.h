#pragma once

#include "VLCommonCocoaControls/VLSupportDialogWC.h"

#include <memory>

// The one support dialog of the process, made on first use and shown again on every request
// with the text typed before.
class SupportDialogWindowPresenter {
public:
    static SupportDialogWindowPresenter& shared();

    VLSupportDialogWC* vc() const { return m_vc.get(); }
    void showWindow();

private:
    SupportDialogWindowPresenter();

    std::unique_ptr<VLSupportDialogWC> m_vc;
};
