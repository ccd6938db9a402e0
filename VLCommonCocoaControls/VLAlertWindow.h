#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The older alert window as its owner sees it: the owner shows `window()` and closes it
// when told that the user answered.
class VLAlertWindow {
public:
    virtual ~VLAlertWindow() = default;
    virtual QWidget* window() const = 0;
    virtual std::function<void()> firstButtonAction() const = 0;
    virtual void setFirstButtonAction(std::function<void()> action) = 0;
    virtual std::function<void()> secondButtonAction() const = 0;
    virtual void setSecondButtonAction(std::function<void()> action) = 0;
    virtual std::function<void()> escAction() const = 0;
    virtual void setEscAction(std::function<void()> action) = 0;
    // Told the user's choice when a response is given while the checkbox is ticked.
    virtual std::function<void(bool)> checkboxActionWithUserDecision() const = 0;
    virtual void setCheckboxActionWithUserDecision(std::function<void(bool)> action) = 0;
    virtual void configureReadMoreLink(std::optional<QString> title, std::function<void()> action) = 0;
};
