#pragma once

#include "Space_Atlas/browser/SelectionInfoButton.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class MessagePopoverController;

// Shows the popover of a list cell's information button below the pressed button: the
// explaining text, and for a hidden item a "Go to Preferences" button that opens the
// General page of the preferences. Each popover replaces the one shown before.
class SelectionInfoPopoverPresenter {
public:
    // The width hidden items' explanations wrap at.
    static constexpr qreal hiddenItemMessageWidth = 420.0;

    // `view` is what the anchors are given in (a list's viewport).
    SelectionInfoPopoverPresenter(QWidget* view, std::function<void()> showGeneralPreferences);
    ~SelectionInfoPopoverPresenter();

    void present(const SelectionInfoButton::Popover& popover, QRect anchor);
    // The presenter as the cells' delegates take it; it stays with the returned function.
    static std::function<void(const SelectionInfoButton::Popover&, QRect)> presenterFor(
        QWidget* view, std::function<void()> showGeneralPreferences);

    // The popover last shown, none before the first.
    MessagePopoverController* infoButtonPopoverController() const { return m_controller.get(); }

private:
    QPointer<QWidget> m_view;
    std::function<void()> m_showGeneralPreferences;
    std::unique_ptr<MessagePopoverController> m_controller;
};
