#pragma once

#include "VelmoraRate/RateDialogView.h"

#include <QPointer>

// Owns the older rating window, made only when first asked for.
class StarRateWindowController {
public:
    // The standard defaults, the main queue, the desktop's opener and the bundle's name.
    static RateDialogView::Environment standardEnvironment();
    // The one controller; the first call decides its environment (the standard one when none).
    static StarRateWindowController& sharedInstance(
        std::optional<RateDialogView::Environment> environment = {});

    explicit StarRateWindowController(RateDialogView::Environment environment);
    ~StarRateWindowController();

    // Makes the window on first use.
    QWidget* window();
    bool isWindowLoaded() const { return m_window; }
    RateDialogView* dialogView() const { return m_view; }

private:
    RateDialogView::Environment m_environment;
    QPointer<QWidget> m_window;
    QPointer<RateDialogView> m_view;
};
