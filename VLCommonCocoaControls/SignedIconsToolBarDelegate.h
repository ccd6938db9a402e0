#pragma once

#include <optional>

class SignedIconsToolBarViewController;

// Learns every change of the icon tab bar's selected tab.
class SignedIconsToolBarDelegate {
public:
    virtual ~SignedIconsToolBarDelegate() = default;
    virtual void signedIconsToolBarDidChangeSelectedIndex(
        SignedIconsToolBarViewController& bar, std::optional<int> selectedIndex)
        = 0;
};
