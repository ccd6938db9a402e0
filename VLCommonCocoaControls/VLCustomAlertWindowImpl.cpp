/*
 * Builds an alert window in code, dresses it from a configuration, and turns clicks and the Escape
 * and Return keys into one response for the stored completion. Construction makes the views hidden
 * or empty; applyConfig then sets the look and hides the buttons, and the text setters fill the
 * labels and the button row using that stored look, so the configuration goes first. Changes that
 * affect size pass through applyLayoutConstants, which measures the height, fixes the window's
 * size and places the views. Clicks meet in handleButton, which either runs the link action or
 * ends in answer.
 */
#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"

#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/AlertWindowCanBecomeKeyWindow.h"
#include "VLCommonCocoaControls/ApplicationIconImage.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/ScaledImageView.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include <QEvent>
#include <QPushButton>

#include <cmath>

namespace {

using Response = VLAlertButtonType::Response;

} // namespace

VLCustomAlertWindowImpl::VLCustomAlertWindowImpl()
    : m_config(VLCustomAlertWindowConfig::defaultConfig())
{
    buildWindow();
    applyLayoutConstants();
}

VLCustomAlertWindowImpl::~VLCustomAlertWindowImpl()
{
    // The window is created without a parent and outlives its own closing, so it is deleted here,
    // and its child views go with it. If something else has already destroyed it, the guarded
    // pointer is null and the delete does nothing.
    delete m_window.data();
}

std::shared_ptr<VLCustomAlertWindowImpl> VLCustomAlertWindowImpl::create()
{
    // std::make_shared cannot take a custom deleter, hence the plain new.
    return std::shared_ptr<VLCustomAlertWindowImpl>(
        new VLCustomAlertWindowImpl, [](VLCustomAlertWindowImpl* window) { window->deleteLater(); });
}

void VLCustomAlertWindowImpl::buildWindow()
{
    auto* window = new AlertWindowCanBecomeKeyWindow(QRect(0, 0, int(defaultWidth), heightWithoutCheckbox));
    // Closing must only hide the window: this object still uses it afterwards and deletes it in
    // its destructor.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window = window;

    // Created before its siblings because Qt stacks later children on top; the icon, texts and
    // buttons therefore paint over the background.
    m_backgroundContainerView = new QWidget(window);

    m_iconImageView = new ScaledImageView(window);
    m_messageTextLabel = new AttributedTextLabel(window);
    m_informativeTextLabel = new AttributedTextLabel(window);

    m_buttonRow = std::make_unique<VLCustomAlertButtonRow>(
        window, this, [this](QObject* button) { handleButton(button); });

    m_suppressionButton = new ImageCheckBox(window);
    m_suppressionButton->setFocusPolicy(Qt::NoFocus);
    m_suppressionButton->hide();

    m_readMoreButton = new CustomButton(window);
    m_readMoreButton->setFocusPolicy(Qt::NoFocus);
    m_readMoreButton->awakeFromNib();
    m_readMoreButton->hide();
    connect(m_readMoreButton, &QAbstractButton::clicked, this, [this] { handleButton(m_readMoreButton); });

    // Never shown: they only carry Escape and Return.
    for (QPointer<QPushButton>* keyButton : { &m_escButton, &m_returnButton }) {
        auto* button = new QPushButton(window);
        // Push buttons inside a QDialog are auto-default unless told otherwise, which would let
        // the dialog pick one for Return by its own rules.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        // Captures the local pointer by value, so each of the two buttons reports itself as the
        // sender.
        connect(button, &QAbstractButton::clicked, this, [this, button] { handleButton(button); });
        *keyButton = button;
    }
    // Has to follow the loop, which fills both pointers.
    window->setKeyEquivalentButtons(m_escButton, m_returnButton);
    window->installEventFilter(this);
}

QDialog* VLCustomAlertWindowImpl::window() const
{
    return m_window;
}

void VLCustomAlertWindowImpl::setShowsSuppressionButton(bool shows)
{
    // Kept even if the checkbox is gone, because the flag also selects the distances and the
    // minimum height: 176 with the checkbox, 172 without.
    m_showsSuppressionButton = shows;
    if (m_suppressionButton)
        m_suppressionButton->setVisible(shows);
    applyLayoutConstants();
}

void VLCustomAlertWindowImpl::setLinkButtonTitle(std::optional<QString> title)
{
    m_linkButtonTitle = std::move(title);
    if (!m_readMoreButton)
        return;
    m_readMoreButton->setTitle(m_linkButtonTitle.value_or(QString()));
    // Only a missing title hides the link; an empty string that is present still shows the button.
    m_readMoreButton->setVisible(m_linkButtonTitle.has_value());
    applyLayoutConstants();
}

void VLCustomAlertWindowImpl::applyConfig(const VLCustomAlertWindowConfig& config)
{
    // Stored before anything else, since the steps below and later calls to setTexts read their
    // look from m_config.
    m_config = config;
    setIcon(m_config.iconImage());
    if (m_window && m_config.backgroundConfigBlock())
        m_config.backgroundConfigBlock()(m_window);
    // The creator runs on each call, so applying the same configuration twice builds a new view
    // and drops the old one. Without a creator the present background is removed.
    setBackgroundView(m_config.backgroundViewCreater() ? m_config.backgroundViewCreater()() : nullptr);
    applyLayoutConstants();

    // The checkbox and the link are shown again by whoever wants them, after this.
    for (const VLAlertButtonType& type : VLAlertButtonType::allCases()) {
        QWidget* button = nullptr;
        if (type.isSupport()) {
            button = type.supportValue() == VLAlertButtonType::Support::suppressionButton
                ? static_cast<QWidget*>(m_suppressionButton)
                : static_cast<QWidget*>(m_readMoreButton);
        } else if (type.isResponse()) {
            button = responseButton(type.responseValue());
        }
        if (button)
            button->hide();
    }
    if (m_config.linkButtonConfig() && m_readMoreButton) {
        if (m_config.linkButtonConfig()->style)
            m_readMoreButton->applyStyleModifier(*m_config.linkButtonConfig()->style);
        m_readMoreButton->setUseCursor(QCursor(Qt::PointingHandCursor));
        m_readMoreButton->setTitle(QString());
    }
    if (m_config.suppressionButtonConfig() && m_suppressionButton) {
        const AlertWindowSuppressionButtonConfig& look = *m_config.suppressionButtonConfig();
        m_suppressionButton->setAttributedTitle(look.titleWithAttr);
        m_suppressionButton->setImage(look.image);
        m_suppressionButton->setAlternateImage(look.alternateImage);
    }
    // The buttons were hidden after the window was sized above, so the views are placed once more;
    // the height is not measured again here.
    layoutContent();
}

void VLCustomAlertWindowImpl::setBackgroundView(QWidget* view)
{
    // Without this check, setting the present view again would delete it and then install the dead
    // pointer.
    if (view == m_backgroundView)
        return;
    // The window owns its background view; the one replaced goes.
    delete m_backgroundView.data();
    m_backgroundView = view;
    if (!view || !m_backgroundContainerView)
        return;
    IsMouseOver::addBackgroundToContainer(view, m_backgroundContainerView);
}

// Styles are applied at this moment: a later applyConfig does not restyle texts that are already
// set.
void VLCustomAlertWindowImpl::setTexts(const QString& messageText, const QString& informativeText,
    const QStringList& buttons, Response mainButton)
{
    if (m_messageTextLabel)
        m_messageTextLabel->setAttributedStringValue(
            m_config.messageTextStyle()->attributedString(messageText));
    if (m_informativeTextLabel) {
        m_informativeTextLabel->setAttributedStringValue(
            m_config.informativeTextStyle()->attributedString(informativeText));
    }
    setTextsAndButtons(buttons, mainButton);
}

// Only the message takes its style from the configuration; the informative text is shown with the
// attributes it brings.
void VLCustomAlertWindowImpl::setTextsWithAttributedInformativeText(const QString& messageText,
    const AttributedString& informativeText, const QStringList& buttons, Response mainButton)
{
    if (m_messageTextLabel)
        m_messageTextLabel->setAttributedStringValue(
            m_config.messageTextStyle()->attributedString(messageText));
    if (m_informativeTextLabel)
        m_informativeTextLabel->setAttributedStringValue(informativeText);
    setTextsAndButtons(buttons, mainButton);
}

void VLCustomAlertWindowImpl::setTextsAndButtons(const QStringList& buttons, Response mainButton)
{
    // The height is measured from the views, the button row among them, so the new titles have to
    // be in place before applyLayoutConstants runs.
    m_buttonRow->setTitles(buttons, mainButton, m_config);
    layoutContent();
    applyLayoutConstants();
}

void VLCustomAlertWindowImpl::setWidth(qreal width)
{
    // Kept as given and rounded to whole pixels only when the window is sized: 641.5 becomes 642.
    m_width = width;
    applyLayoutConstants();
}

void VLCustomAlertWindowImpl::setIcon(ImagePtr icon)
{
    // A null icon stays null in m_icon, and so in icon(), while the view falls back to the
    // application's icon.
    m_icon = std::move(icon);
    if (m_iconImageView)
        m_iconImageView->setImage(m_icon ? m_icon : ApplicationIconImage::image());
}

void VLCustomAlertWindowImpl::close()
{
    if (m_window)
        m_window->close();
}

void VLCustomAlertWindowImpl::applyLayoutConstants()
{
    // Set before measuring, since fittingHeight and the later placement work on this same layout
    // object.
    m_layout.setDistances(m_showsSuppressionButton);
    if (!m_window)
        return;
    // The drawn width; the height grows past the drawn one when the texts need more lines.
    const int width = int(std::lround(m_width));
    const int height = m_layout.fittingHeight(
        views(), width, m_showsSuppressionButton ? heightWithCheckbox : heightWithoutCheckbox);
    // Fixed: the user cannot resize an alert.
    m_window->setFixedSize(width, height);
    // Qt sends no resize event when the size stays the same, so the event filter alone would miss
    // changes that only affect the content.
    layoutContent();
}

VLCustomAlertLayout::Views VLCustomAlertWindowImpl::views() const
{
    // Collected anew for each pass: a view destroyed in the meantime arrives as null instead of a
    // dangling pointer.
    return { m_window, m_backgroundContainerView, m_iconImageView, m_messageTextLabel, m_informativeTextLabel,
        m_suppressionButton, m_readMoreButton, m_buttonRow.get() };
}

void VLCustomAlertWindowImpl::layoutContent()
{
    m_layout.apply(views());
}

bool VLCustomAlertWindowImpl::eventFilter(QObject* watched, QEvent* event)
{
    // The event type first: the window's own destruction sends events through here, and
    // reading the guarded pointer then would cast a half-destroyed object.
    if (event->type() == QEvent::Resize && watched == m_window)
        layoutContent();
    // The base returns false, so the window still handles the event itself.
    return QObject::eventFilter(watched, event);
}

void VLCustomAlertWindowImpl::handleButton(QObject* sender)
{
    // A null sender would compare equal to any button pointer that is null and so trigger the
    // wrong branch.
    if (!sender)
        return;
    // The link is not a response: its action runs, the completion is not called and the alert
    // stays open.
    if (sender == m_readMoreButton) {
        if (m_linkButtonAction) {
            // A copy, because the action may call setLinkButtonAction and would otherwise destroy
            // the function while it runs.
            const std::function<void()> action = m_linkButtonAction;
            action();
        }
        return;
    }
    for (Response response : VLCustomAlertButtonRow::responses) {
        if (sender == responseButton(response)) {
            answer(response);
            return;
        }
    }
    // Return gives the main response chosen with the texts, without looking at the focus.
    if (sender == m_returnButton)
        answer(m_buttonRow->mainButton());
    else if (sender == m_escButton)
        answerEscape();
}

void VLCustomAlertWindowImpl::answerEscape()
{
    const QStringList& titles = m_buttonRow->titles();
    // Also keeps the index below from becoming -1.
    if (titles.isEmpty())
        return;
    const QString cancelTitle = VLCustomAlertWindowLocalizable::cancelButtonTitle();
    for (Response response : VLCustomAlertButtonRow::responses) {
        const HoverCustomButton* button = responseButton(response);
        // Compares the whole title, case included, so a cancel button is recognised only if it
        // carries exactly the localized text.
        if (button && button->title() == cancelTitle) {
            answer(response);
            return;
        }
    }
    // Two titles without a cancel among them give last = 1 and answer with the second response;
    // four give last = 3, which is past the three responses, so Escape does nothing.
    const int last = int(titles.size()) - 1;
    if (last < int(VLCustomAlertButtonRow::responses.size()))
        answer(VLCustomAlertButtonRow::responses[last]);
}

void VLCustomAlertWindowImpl::answer(Response response)
{
    // The completion is not cleared by answering, so a further click calls it again until the
    // owner replaces it or closes the window.
    if (!m_completion)
        return;
    // A copy: the completion may replace itself or release this window's owner.
    const Completion completion = m_completion;
    completion(response);
}
