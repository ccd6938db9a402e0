#pragma once

#include <functional>

class QWidget;

// Asks the user to accept the privacy policy in a sheet.
class PrivacyPolicyWindowPresenter {
public:
    virtual ~PrivacyPolicyWindowPresenter() = default;

    // The completion hears the answer (yes: Accept). Without a parent nothing is shown, but
    // the completion is kept for the next answer.
    virtual void showAsSheetTo(QWidget* parent, std::function<void(bool accepted)> completion) = 0;
};
