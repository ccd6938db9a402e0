#pragma once

class SignedIconsToolBarItemViewController;

// Asked by a tab when the user clicked it; the bar decides.
class SignedIconsToolBarItemViewControllerDelegate {
public:
    virtual ~SignedIconsToolBarItemViewControllerDelegate() = default;
    virtual void shouldSelect(SignedIconsToolBarItemViewController& item) = 0;
};
