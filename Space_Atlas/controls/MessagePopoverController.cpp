/*
 * Builds a popover around a styled message, with either a link button, an action button or neither
 * below it. The static factories choose the layout, and load() creates the widgets for it, so it
 * must run before a message or title is applied. Clicks come back to the controller, which opens
 * the stored URL or runs the stored block. The buttons that a layout lacks stay null, and the
 * methods that fill them in check for that.
 */
#include "Space_Atlas/controls/MessagePopoverController.h"

#include "Space_Atlas/controls/LinkButton.h"
#include "Space_Atlas/controls/MessagePopoverActionButton.h"
#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/controls/VCGPopoverContentViewWithColoredBackground.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int contentMargin = 20;
constexpr int buttonSpacing = 12;
constexpr int actionButtonHeight = 28;
} // namespace

MessagePopoverController::MessagePopoverController() = default;

MessagePopoverController::~MessagePopoverController()
{
    // The click handlers made in load() capture this controller, so the popover is destroyed along
    // with it.
    delete m_popover;
}

std::unique_ptr<MessagePopoverController> MessagePopoverController::createPopoverWithInfo(
    const MessagePopoverInfo* info)
{
    if (!info)
        return nullptr;
    // The action title takes precedence: an info that has both a title and a URL gets the action
    // button, and its URL isn't used.
    if (info->actionButtonTitle())
        return popoverWithActionButton(*info);
    return popoverWithMessageAndUrl(info->message(), info->url(), info->urlText());
}

std::unique_ptr<MessagePopoverController> MessagePopoverController::createPopoverWithMessage(
    const QString& message)
{
    return popoverWithMessageAndUrl(message, std::nullopt, std::nullopt);
}

std::unique_ptr<MessagePopoverController> MessagePopoverController::popoverWithMessageAndUrl(
    const QString& message, const std::optional<QString>& url, const std::optional<QString>& urlText)
{
    auto controller = std::make_unique<MessagePopoverController>();
    controller->m_urlString = url;
    // The presence of a URL decides, not its content: an unusable string still gets a link button,
    // and openUrl() then ignores the click.
    controller->load(url ? Layout::messageWithUrl : Layout::message);
    controller->applyMessage(message);
    if (controller->m_urlButton)
        controller->m_urlButton->setTitle(urlText.value_or(QString()));
    return controller;
}

std::unique_ptr<MessagePopoverController> MessagePopoverController::popoverWithActionButton(
    const MessagePopoverInfo& info)
{
    auto controller = std::make_unique<MessagePopoverController>();
    controller->load(Layout::messageWithActionButton);
    controller->configureWithInfo(info);
    return controller;
}

AttributedString MessagePopoverController::styledMessage(const QString& message)
{
    MarkupBridge bridge;
    QTextBlockFormat paragraph = MutableParagraphStyle::defaultParagraphStyle().blockFormat();
    // LineDistanceHeight adds its value between lines, so this puts one extra unit between them
    // instead of setting the line height to 1.
    paragraph.setLineHeight(1.0, QTextBlockFormat::LineDistanceHeight);
    bridge.setParagraphStyle(paragraph, MarkupBridge::defaultTagString());
    bridge.applyFigmaStyleOptionalColor(FigmaTextStyle(FigmaTextStyle::style24),
        FigmaColor(FigmaColor::text_caption2__78percents_), MarkupBridge::defaultTagString());
    // The default tag styles the message as a whole in the muted colour; passages marked with the
    // tag "w" stand out in the main text colour.
    bridge.setForegroundColor(FigmaColor(FigmaColor::text_main__100percents_).color(), QStringLiteral("w"));
    return bridge.convertString(message);
}

void MessagePopoverController::setMessageWidth(qreal width)
{
    // The width is kept even while there is no field, and applyMessage() reads it later. The field
    // itself gets whole units, so 259.6 becomes 260.
    m_messageWidth = width;
    if (m_messageField)
        m_messageField->setFixedWidth(qRound(width));
}

void MessagePopoverController::configureWithInfo(const MessagePopoverInfo& info)
{
    applyMessage(info.message());
    if (m_actionButton) {
        const std::optional<QString> title = info.actionButtonTitle();
        m_actionButton->setTitle(title.value_or(QString()));
        m_actionButton->setHidden(!title);
        // A title without a block still shows the button, but disabled; without a title the button
        // is hidden.
        m_actionButton->setEnabled(static_cast<bool>(info.actionButtonBlock()));
    }
    m_actionButtonBlock = info.actionButtonBlock();
}

void MessagePopoverController::openUrl()
{
    if (!m_urlString)
        return;
    // Strict parsing rejects malformed strings instead of repairing them. One without a scheme can
    // parse as a relative URL, so the scheme is checked separately before the desktop is asked to
    // open it.
    const QUrl url(*m_urlString, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty())
        QDesktopServices::openUrl(url);
}

void MessagePopoverController::performAction()
{
    if (m_actionButtonBlock)
        m_actionButtonBlock();
}

void MessagePopoverController::applyMessage(const QString& message)
{
    // The field wraps at the width it was given when the popover was made.
    if (m_messageWidth)
        m_preferredMaxLayoutWidth = m_messageWidth;
    // Relies on load() having created the field; there is no null check here.
    m_messageField->setAttributedStringValue(styledMessage(message));
}

// Meant to run once per controller, since it overwrites the widget pointers without deleting
// earlier widgets.
void MessagePopoverController::load(Layout layout)
{
    m_popover = new Popover();
    auto* content = new VCGPopoverContentViewWithColoredBackground();
    content->setPopover(m_popover);
    auto* column = new QVBoxLayout(content);
    // This gives 20 at the sides and 16 above and below.
    column->setContentsMargins(contentMargin, contentMargin - 4, contentMargin, contentMargin - 4);
    column->setSpacing(buttonSpacing);

    m_messageField = new AttributedTextLabel(content);
    column->addWidget(m_messageField);
    // Comes after the field is created, so that the default width is applied to it and not just
    // stored.
    setMessageWidth(defaultMessageWidth);

    if (layout == Layout::messageWithUrl) {
        m_urlButton = new LinkButton(content);
        column->addWidget(m_urlButton, 0, Qt::AlignLeft);
        // The button is also the connection's context object, so the connection ends when the
        // button is destroyed.
        QObject::connect(m_urlButton, &QAbstractButton::clicked, m_urlButton, [this] { openUrl(); });
    } else if (layout == Layout::messageWithActionButton) {
        m_actionButton = new MessagePopoverActionButton(content);
        m_actionButton->setFixedHeight(actionButtonHeight);
        // The button is made in code, so this call is what gives it its images.
        m_actionButton->awakeFromNib();
        column->addWidget(m_actionButton, 0, Qt::AlignRight);
        QObject::connect(
            m_actionButton, &QAbstractButton::clicked, m_actionButton, [this] { performAction(); });
    }
    m_popover->setContentView(content);
}
