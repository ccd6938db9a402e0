/*
 * Turns clicks and keys of an alert window into calls of the stored handlers, and a stored
 * configuration into the look of its controls. Applying a configuration fills the fields, picks
 * which controls show and then lays them out. The checkbox and read-more setters run the layout
 * again, as they can change the window size. An answer goes through answerWithButton, while the
 * read-more link only runs its own handler.
 */
#include "VLCommonCocoaControls/VLAlertWindowImpl.h"

#include "VLCommonCocoaControls/ApplicationIconImage.h"

#include <QEvent>
#include <QKeyEvent>

VLAlertWindowImpl::VLAlertWindowImpl()
    : m_views(VLAlertWindowLayout::metricsFor(AlertLayoutSize::standard).window)
{
    connectControls();
    applyAlertConfig();
}

VLAlertWindowImpl::~VLAlertWindowImpl()
{
    // The window belongs to this object; deleting it in the destructor body happens while this
    // object can still serve as its event filter.
    delete m_views.window();
}

void VLAlertWindowImpl::connectControls()
{
    connect(m_views.firstButton(), &QAbstractButton::clicked, this, &VLAlertWindowImpl::okButtonPressed);
    connect(m_views.secondButton(), &QAbstractButton::clicked, this, &VLAlertWindowImpl::cancelButtonPressed);
    connect(m_views.thirdButton(), &QAbstractButton::clicked, this, &VLAlertWindowImpl::thirdButtonPressed);
    connect(m_views.readMoreButton(), &QAbstractButton::clicked, this,
        &VLAlertWindowImpl::readMoreButtonSelector);
    m_views.window()->installEventFilter(this);
}

std::shared_ptr<VLAlertsControllerDelegate> VLAlertWindowImpl::controller() const
{
    return m_controller ? m_controller->lock() : nullptr;
}

void VLAlertWindowImpl::setCheckboxActionWithUserDecision(std::function<void(bool)> action)
{
    m_checkboxAction = std::move(action);
    // The checkbox shows only with both a handler and a checkbox configuration; the same pair
    // makes alertLayoutSize choose the checkbox size.
    if (m_views.checkboxButton())
        m_views.checkboxButton()->setHidden(!m_checkboxAction || !m_config.styleConfig.checkboxConfig);
    updateAlertLayout();
}

void VLAlertWindowImpl::configureReadMoreLink(std::optional<QString> title, std::function<void()> action)
{
    // Must be worked out before the move below, which may empty the action. A title alone does not
    // count as a present link.
    m_isReadMoreButtonPresent = title && action;
    m_infoButtonAction = std::move(action);
    if (m_views.readMoreButton()) {
        if (title)
            m_views.readMoreButton()->setTitle(*title);
        m_views.readMoreButton()->setHidden(!title);
    }
    updateAlertLayout();
}

void VLAlertWindowImpl::applyAlertConfig()
{
    if (m_views.alertIcon())
        m_views.alertIcon()->setImage(m_config.icon ? m_config.icon : ApplicationIconImage::image());
    if (m_views.alertTitleField())
        m_views.alertTitleField()->setAttributedStringValue(m_config.title);
    if (m_views.alertSubtitleField())
        m_views.alertSubtitleField()->setAttributedStringValue(m_config.text);
    if (m_views.window() && m_config.styleConfig.backgroundConfigBlock)
        m_config.styleConfig.backgroundConfigBlock(*m_views.window());
    m_views.replaceBackgroundView(m_config.styleConfig.backgroundView);
    // Buttons go before the layout, which skips the hidden ones when it places the row.
    configureAlertButtons(m_config.styleConfig.buttonsConfig);
    updateAlertLayout();
}

void VLAlertWindowImpl::configureAlertButtons(
    const std::map<AlertWindowButtonType, AlertWindowButtonConfig>& buttons)
{
    // Starts from nothing shown, so a button left out of a new configuration does not stay from
    // the one before.
    for (QWidget* control : std::initializer_list<QWidget*> { m_views.firstButton(), m_views.secondButton(),
             m_views.thirdButton(), m_views.checkboxButton(), m_views.readMoreButton() }) {
        if (control)
            control->hide();
    }
    for (const auto& [type, config] : buttons) {
        HoverCustomButton* response = type == AlertWindowButtonType::m_okButton ? m_views.firstButton()
            : type == AlertWindowButtonType::m_cancelButton                     ? m_views.secondButton()
            : type == AlertWindowButtonType::thirdButton                        ? m_views.thirdButton()
                                                                                : nullptr;
        if (response) {
            response->show();
            // Both images and style are needed; with just one of them the button keeps the look it
            // had.
            if (config.imagesSet && config.style) {
                response->set(config.imagesSet->image, config.imagesSet->hoverImage,
                    config.imagesSet->alternativeImage);
                response->applyStyleModifier(*config.style);
            }
            response->setTitle(config.title.value_or(QString()));
        } else if (type == AlertWindowButtonType::m_checkboxButton && m_views.checkboxButton()) {
            m_views.checkboxButton()->show();
        } else if (type == AlertWindowButtonType::readMoreButton && m_views.readMoreButton()) {
            m_views.readMoreButton()->show();
            if (config.style) {
                m_views.readMoreButton()->applyStyleModifier(*config.style);
                m_views.readMoreButton()->setUseCursor(QCursor(Qt::PointingHandCursor));
            }
            m_views.readMoreButton()->setHidden(!m_isReadMoreButtonPresent);
        }
    }
    const std::optional<AlertWindowCheckboxConfig>& checkbox = m_config.styleConfig.checkboxConfig;
    if (checkbox && checkbox->image && checkbox->alternateImage && m_views.checkboxButton()) {
        // A checkbox entry among the buttons has already shown the control; without a handler it
        // is hidden again here.
        m_views.checkboxButton()->setHidden(!m_checkboxAction);
        m_views.checkboxButton()->setImage(checkbox->image);
        m_views.checkboxButton()->setAlternateImage(checkbox->alternateImage);
        m_views.checkboxButton()->setAttributedTitle(checkbox->titleWithAttr);
    }
}

VLAlertWindowImpl::AlertLayoutSize VLAlertWindowImpl::alertLayoutSize() const
{
    const auto& buttons = m_config.styleConfig.buttonsConfig;
    // The order decides where several cases fit: a checkbox wins, then a first button without a
    // second, then the link. With m_okButton but no m_cancelButton and a read-more link, the
    // result is withOneActionButton, not withReadMoreLink.
    if (m_checkboxAction && m_config.styleConfig.checkboxConfig)
        return AlertLayoutSize::withCheckbox;
    if (buttons.contains(AlertWindowButtonType::m_okButton)
        && !buttons.contains(AlertWindowButtonType::m_cancelButton))
        return AlertLayoutSize::withOneActionButton;
    if (m_isReadMoreButtonPresent)
        return AlertLayoutSize::withReadMoreLink;
    return AlertLayoutSize::standard;
}

void VLAlertWindowImpl::updateAlertLayout()
{
    // The size comes first because apply places the controls by the metrics it stores. The direct
    // apply is needed while the window is hidden, when Qt puts off the resize event.
    m_layout.setSize(alertLayoutSize(), m_views);
    m_layout.apply(m_views);
}

void VLAlertWindowImpl::answerWithButton(std::optional<bool> decision, const std::function<void()>& action)
{
    // The checkbox is reported before the owner and the action hear of the answer, so the choice
    // is already handed over when they react.
    if (decision && m_views.checkboxButton() && m_views.checkboxButton()->isChecked() && m_checkboxAction)
        m_checkboxAction(*decision);
    if (const auto owner = controller())
        owner->alertWindowAnswered(*this);
    if (action)
        action();
}

void VLAlertWindowImpl::okButtonPressed()
{
    answerWithButton(true, m_firstButtonAction);
}

void VLAlertWindowImpl::cancelButtonPressed()
{
    answerWithButton(false, m_secondButtonAction);
}

void VLAlertWindowImpl::escPressed()
{
    // Counts as a refusal for the checkbox, like the second button, but runs its own action.
    answerWithButton(false, m_escAction);
}

void VLAlertWindowImpl::thirdButtonPressed()
{
    // No decision: the checkbox handler is not called for the third button, even when the box is
    // ticked.
    answerWithButton(std::nullopt, m_thirdButtonAction);
}

void VLAlertWindowImpl::readMoreButtonSelector()
{
    if (m_infoButtonAction)
        m_infoButtonAction();
}

bool VLAlertWindowImpl::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a window being destroyed is no longer of its class.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::Resize) || watched != m_views.window())
        return QObject::eventFilter(watched, event);
    if (type == QEvent::Resize) {
        m_layout.apply(m_views);
        // Returning false lets the window handle the resize as well; the answering keys below are
        // consumed with true.
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        escPressed();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        okButtonPressed();
        return true;
    }
    return false;
}
