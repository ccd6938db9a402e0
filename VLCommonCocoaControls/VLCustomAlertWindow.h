#pragma once

#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/VLAlertButtonType.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowConfig.h"
#include "foundation/gui/AttributedString.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractButton;
class QDialog;

// What an alert needs of the window that draws it: texts, buttons, a look, and a
// completion that learns which response the user chose. The window never closes itself
// on a response; whoever set the completion does.
class VLCustomAlertWindow {
public:
    using Completion = std::function<void(VLAlertButtonType::Response)>;

    virtual ~VLCustomAlertWindow() = default;

    // Null when the window could not be made.
    virtual QDialog* window() const = 0;
    // The checkbox; its checked state is the "do not show again" answer.
    virtual QAbstractButton* suppressionButton() const = 0;
    virtual bool showsSuppressionButton() const = 0;
    virtual void setShowsSuppressionButton(bool shows) = 0;
    // None hides the read-more link.
    virtual std::optional<QString> linkButtonTitle() const = 0;
    virtual void setLinkButtonTitle(std::optional<QString> title) = 0;
    virtual std::function<void()> linkButtonAction() const = 0;
    virtual void setLinkButtonAction(std::function<void()> action) = 0;
    virtual void applyConfig(const VLCustomAlertWindowConfig& config) = 0;
    // The message and informative texts go through the look's text styles; the first
    // three titles name the response buttons; `mainButton` gets the main look and Return.
    virtual void setTexts(const QString& messageText, const QString& informativeText,
        const QStringList& buttons, VLAlertButtonType::Response mainButton)
        = 0;
    virtual void setTextsWithAttributedInformativeText(const QString& messageText,
        const AttributedString& informativeText, const QStringList& buttons,
        VLAlertButtonType::Response mainButton)
        = 0;
    virtual Completion completion() const = 0;
    virtual void setCompletion(Completion completion) = 0;
    virtual void setWidth(qreal width) = 0;
    // None shows the application's icon.
    virtual ImagePtr icon() const = 0;
    virtual void setIcon(ImagePtr icon) = 0;
    virtual void close() = 0;
};
