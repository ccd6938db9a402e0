#pragma once

#include <QString>

#include <memory>

class RateUniversalHTMLLoader;

// Told when a page asks for "app://" and an action.
class RateDialogueDelegate {
public:
    virtual ~RateDialogueDelegate() = default;
    virtual void onDialogueAction(
        const QString& action, const std::shared_ptr<RateUniversalHTMLLoader>& loader)
        = 0;
};
