#pragma once

#include "Space_Atlas/promotion/AbstractNewsManager.h"
#include "Space_Atlas/promotion/GearloftDialogWC.h"

class PromoManager;

// The promotion manager's answers to the news manager and the tools window, held by the
// manager and lent to them weakly.
class PromoManagerDelegates : public VLNewsManagerDelegate, public GearloftDialogWCDelegate {
public:
    explicit PromoManagerDelegates(PromoManager& manager)
        : m_manager(manager)
    {
    }

    bool canNewsBeAutoShown(AbstractNewsManager& manager) override;
    void newsWereShown(AbstractNewsManager&) override { }
    HTMLDownloader* toolsDialogWCDownloader(GearloftDialogWC& controller) override;
    void toolsDialogWCWasPreseted(GearloftDialogWC& controller) override;
    void toolsDialogWCWillClose(GearloftDialogWC&) override { }

private:
    PromoManager& m_manager;
};
