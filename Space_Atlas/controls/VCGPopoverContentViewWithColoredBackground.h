#pragma once

#include "Space_Atlas/controls/PopoverWithMessageView.h"

#include <QPointer>

#include "VLCommonCocoaControls/PopupWindowMainView.h"

// A popover content view that puts the application's popup background behind the whole
// popover window, once in its life: moving to another window adds no second one.
class VCGPopoverContentViewWithColoredBackground : public PopoverWithMessageView {
    Q_OBJECT
public:
    explicit VCGPopoverContentViewWithColoredBackground(QWidget* parent = nullptr);

    PopupWindowMainView* backgroundView() const { return m_backgroundView; }

protected:
    bool event(QEvent* event) override;

private:
    void installBackground();

    QPointer<PopupWindowMainView> m_backgroundView;
    bool m_installed = false;
};
