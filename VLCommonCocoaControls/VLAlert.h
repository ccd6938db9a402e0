#pragma once

#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/VLCustomAlertWindow.h"
#include "foundation/gui/AttributedString.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QDialog;
class QWidget;

// Every question and failure the application puts to the user: a message, an
// informative text, up to three response buttons, an optional "do not show again"
// checkbox and read-more link, drawn by the alert window with the shared look.
//
// An alert registers itself with VLAlertsManager when made and stays registered until
// it ends, so a caller may show it as a sheet and drop it. It ends with the result code
// 1000 + the index of the answered button (1000 for the first title), or 0 when it has no
// window. Return answers the first button; Escape the first of the first three titled
// "Cancel", else the last when there are at most three, else nothing.
//
// The texts go through the look's tag styler: a name or path put into them must be
// escaped first (StylerEscaping::escapedArgument, or the styler's escapedText).
// Main thread only.
class VLAlert : public std::enable_shared_from_this<VLAlert> {
public:
    static constexpr int firstButtonReturn = 1000;
    static constexpr int noWindowResult = 0;

    using CompletionHandler = std::function<void(int result)>;

    static std::shared_ptr<VLAlert> create();
    // With a window of the caller's own (another class standing in for the alert window).
    static std::shared_ptr<VLAlert> create(std::shared_ptr<VLCustomAlertWindow> window);
    virtual ~VLAlert();

    VLAlert(const VLAlert&) = delete;
    VLAlert& operator=(const VLAlert&) = delete;

    const std::shared_ptr<VLCustomAlertWindow>& customAlertWindow() const { return m_customAlertWindow; }

    virtual QString messageText() const { return m_messageText; }
    virtual void setMessageText(const QString& text) { m_messageText = text; }
    virtual QString informativeText() const { return m_informativeText; }
    virtual void setInformativeText(const QString& text) { m_informativeText = text; }
    // Kept for callers that read them back; the window shows the plain texts.
    virtual std::optional<AttributedString> attributedMessageText() const { return m_attributedMessageText; }
    virtual void setAttributedMessageText(std::optional<AttributedString> text);
    virtual std::optional<AttributedString> attributedInformativeText() const
    {
        return m_attributedInformativeText;
    }
    virtual void setAttributedInformativeText(std::optional<AttributedString> text);

    // Titles in the order added. The window shows the first three.
    virtual const QStringList& buttons() const { return m_buttons; }
    virtual void addButtonWithTitle(const QString& title);
    virtual void addButtonsWithTitles(const QStringList& titles);

    virtual bool showsSuppressionButton() const { return m_showsSuppressionButton; }
    virtual void setShowsSuppressionButton(bool shows);
    // The window's checkbox; read its checked state after the alert has ended. The alert
    // stores nothing: suppression is the caller's to decide and keep.
    virtual QAbstractButton* suppressionButton() const;
    // None hides the link.
    virtual std::optional<QString> linkButtonTitle() const { return m_linkButtonTitle; }
    virtual void setLinkButtonTitle(std::optional<QString> title);
    // Runs on a click of the link; the alert stays open.
    virtual std::function<void()> linkButtonAction() const { return m_linkButtonAction; }
    virtual void setLinkButtonAction(std::function<void()> action);
    virtual QDialog* window() const;
    // None, once set, shows the application's icon; never set, the look's icon.
    virtual ImagePtr icon() const { return m_icon; }
    virtual void setIcon(ImagePtr icon);

    // Hands the texts and titles to the window ("OK" when there is no title).
    virtual void prepareWindow();
    // Queued on the sheets of `window` (or of the window holding that view): shown when
    // the sheets before it have ended. The handler receives the result code; without a
    // window to hang on, or when that window goes away first, it receives 0.
    virtual void beginSheetModalForWindow(QWidget* window, CompletionHandler completionHandler);
    // Application-modal; returns the result code.
    virtual int runModal();
    // Ends a sheet from code, without calling its handler: a shown one closes and the
    // parent's next sheet shows; one still waiting for its turn is never shown.
    virtual void endSheetModal();

protected:
    explicit VLAlert(std::shared_ptr<VLCustomAlertWindow> window);

private:
    enum class SheetState { none, queued, ended };

    static std::shared_ptr<VLAlert> registered(std::shared_ptr<VLAlert> alert);
    void finishWithButton(VLAlertButtonType::Response response, const CompletionHandler& completionHandler);
    void sheetDidEnd(const CompletionHandler& completionHandler);
    void unregister();

    std::shared_ptr<VLCustomAlertWindow> m_customAlertWindow;
    QString m_messageText;
    QString m_informativeText;
    std::optional<AttributedString> m_attributedMessageText;
    std::optional<AttributedString> m_attributedInformativeText;
    QStringList m_buttons;
    bool m_showsSuppressionButton = false;
    std::optional<QString> m_linkButtonTitle;
    std::function<void()> m_linkButtonAction;
    ImagePtr m_icon;
    SheetState m_sheetState = SheetState::none;
};
