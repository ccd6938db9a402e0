#pragma once

// A page of the preferences window.
class PreferencesViewProtocol {
public:
    virtual ~PreferencesViewProtocol() = default;

    virtual void loadDefaultInformation() = 0;
    // Refreshes the page from what it shows; the window calls it each time it switches to it.
    virtual void updateData() = 0;
};
