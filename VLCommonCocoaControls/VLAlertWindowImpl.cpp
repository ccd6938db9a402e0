#include "VLCommonCocoaControls/VLAlertWindowImpl.h"

#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/ApplicationIconImage.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
constexpr int buttonHeight = 28;
constexpr int buttonSpacing = 12;
constexpr int edgeMargin = 20;
} // namespace

VLAlertWindowImpl::VLAlertWindowImpl()
{
    buildWindow();
    applyAlertConfig();
}

VLAlertWindowImpl::~VLAlertWindowImpl()
{
    delete m_window.data();
}

void VLAlertWindowImpl::buildWindow()
{
    const QSize size = m_metrics.window;
    auto* window = new AlertWindowCanBecomeKeyWindow(QRect(QPoint(0, 0), size));
    m_window = window;
    m_backgroundContainerView = new QWidget(window);
    m_alertIcon = new ScaledImageView(window);
    m_alertTitleField = new AttributedTextLabel(window);
    m_alertSubtitleField = new AttributedTextLabel(window);
    for (QPointer<HoverCustomButton>* slot : { &m_firstButton, &m_secondButton, &m_thirdButton }) {
        auto* button = new HoverCustomButton(window);
        button->awakeFromNib();
        *slot = button;
    }
    connect(m_firstButton, &QAbstractButton::clicked, this, &VLAlertWindowImpl::okButtonPressed);
    connect(m_secondButton, &QAbstractButton::clicked, this, &VLAlertWindowImpl::cancelButtonPressed);
    connect(m_thirdButton, &QAbstractButton::clicked, this, &VLAlertWindowImpl::thirdButtonPressed);
    m_checkboxButton = new ImageCheckBox(window);
    m_checkboxButton->setCheckable(true);
    m_readMoreButton = new CustomButton(window);
    m_readMoreButton->awakeFromNib();
    connect(m_readMoreButton, &QAbstractButton::clicked, this, &VLAlertWindowImpl::readMoreButtonSelector);
    window->installEventFilter(this);
}

std::shared_ptr<VLAlertsControllerDelegate> VLAlertWindowImpl::controller() const
{
    return m_controller ? m_controller->lock() : nullptr;
}

void VLAlertWindowImpl::setCheckboxActionWithUserDecision(std::function<void(bool)> action)
{
    m_checkboxAction = std::move(action);
    if (m_checkboxButton)
        m_checkboxButton->setHidden(!m_checkboxAction || !m_config.styleConfig.checkboxConfig);
    updateAlertLayout();
}

void VLAlertWindowImpl::configureReadMoreLink(std::optional<QString> title, std::function<void()> action)
{
    m_isReadMoreButtonPresent = title && action;
    m_infoButtonAction = std::move(action);
    if (m_readMoreButton) {
        if (title)
            m_readMoreButton->setTitle(*title);
        m_readMoreButton->setHidden(!title);
    }
    updateAlertLayout();
}

void VLAlertWindowImpl::applyAlertConfig()
{
    if (m_alertIcon)
        m_alertIcon->setImage(m_config.icon ? m_config.icon : ApplicationIconImage::image());
    if (m_alertTitleField)
        m_alertTitleField->setAttributedStringValue(m_config.title);
    if (m_alertSubtitleField)
        m_alertSubtitleField->setAttributedStringValue(m_config.text);
    if (m_window && m_config.styleConfig.backgroundConfigBlock)
        m_config.styleConfig.backgroundConfigBlock(*m_window);
    replaceBackgroundView(m_config.styleConfig.backgroundView);
    configureAlertButtons(m_config.styleConfig.buttonsConfig);
    updateAlertLayout();
}

void VLAlertWindowImpl::replaceBackgroundView(QWidget* view)
{
    QPointer<QWidget> previous = m_backgroundView;
    m_backgroundView = view;
    if (previous && previous != view)
        previous->setParent(nullptr);
    if (!view || previous == view || !m_backgroundContainerView)
        return;
    IsMouseOver::addBackgroundToContainer(view, m_backgroundContainerView);
}

void VLAlertWindowImpl::configureAlertButtons(
    const std::map<AlertWindowButtonType, AlertWindowButtonConfig>& buttons)
{
    for (QWidget* control : std::initializer_list<QWidget*> {
             m_firstButton, m_secondButton, m_thirdButton, m_checkboxButton, m_readMoreButton }) {
        if (control)
            control->hide();
    }
    for (const auto& [type, config] : buttons) {
        HoverCustomButton* response = type == AlertWindowButtonType::m_okButton ? m_firstButton.data()
            : type == AlertWindowButtonType::m_cancelButton                     ? m_secondButton.data()
            : type == AlertWindowButtonType::thirdButton                        ? m_thirdButton.data()
                                                                                : nullptr;
        if (response) {
            response->show();
            if (config.imagesSet && config.style) {
                response->set(config.imagesSet->image, config.imagesSet->hoverImage,
                    config.imagesSet->alternativeImage);
                response->applyStyleModifier(*config.style);
            }
            response->setTitle(config.title.value_or(QString()));
        } else if (type == AlertWindowButtonType::m_checkboxButton && m_checkboxButton) {
            m_checkboxButton->show();
        } else if (type == AlertWindowButtonType::readMoreButton && m_readMoreButton) {
            m_readMoreButton->show();
            if (config.style) {
                m_readMoreButton->applyStyleModifier(*config.style);
                m_readMoreButton->setUseCursor(QCursor(Qt::PointingHandCursor));
            }
            m_readMoreButton->setHidden(!m_isReadMoreButtonPresent);
        }
    }
    const std::optional<AlertWindowCheckboxConfig>& checkbox = m_config.styleConfig.checkboxConfig;
    if (checkbox && checkbox->image && checkbox->alternateImage && m_checkboxButton) {
        m_checkboxButton->setHidden(!m_checkboxAction);
        m_checkboxButton->setImage(checkbox->image);
        m_checkboxButton->setAlternateImage(checkbox->alternateImage);
        m_checkboxButton->setAttributedTitle(checkbox->titleWithAttr);
    }
}

VLAlertWindowImpl::AlertLayoutSize VLAlertWindowImpl::alertLayoutSize() const
{
    const auto& buttons = m_config.styleConfig.buttonsConfig;
    if (m_checkboxAction && m_config.styleConfig.checkboxConfig)
        return AlertLayoutSize::withCheckbox;
    if (buttons.contains(AlertWindowButtonType::m_okButton)
        && !buttons.contains(AlertWindowButtonType::m_cancelButton))
        return AlertLayoutSize::withOneActionButton;
    if (m_isReadMoreButtonPresent)
        return AlertLayoutSize::withReadMoreLink;
    return AlertLayoutSize::standard;
}

VLAlertWindowImpl::Metrics VLAlertWindowImpl::metricsFor(AlertLayoutSize size)
{
    switch (size) {
    case AlertLayoutSize::withOneActionButton:
        return { 24, 24, 88, 88, 30, 12, 18, 9, 7, 112, false, QSize(622, 172) };
    case AlertLayoutSize::withCheckbox:
        return { 22, 24, 68, 68, 34, 8, 18, 20, 21, 112, true, QSize(468, 186) };
    case AlertLayoutSize::withReadMoreLink:
        return { 24, 28, 68, 68, 24, 12, 18, 8, 6, 210, false, QSize(753, 170) };
    case AlertLayoutSize::standard:
        break;
    }
    return { 24, 24, 88, 88, 45, 8, 18, 9, 7, 112, false, QSize(552, 172) };
}

void VLAlertWindowImpl::updateAlertLayout()
{
    m_metrics = metricsFor(alertLayoutSize());
    if (m_checkboxButton)
        m_checkboxButton->setEnabled(m_metrics.checkboxEnabled);
    if (m_window) {
        m_window->setMinimumSize(m_metrics.window);
        m_window->setMaximumSize(m_metrics.window);
        m_window->resize(m_metrics.window);
    }
    layoutContent();
}

void VLAlertWindowImpl::layoutContent()
{
    if (!m_window)
        return;
    const Metrics& m = m_metrics;
    const int width = m_window->width();
    const int height = m_window->height();
    if (m_backgroundContainerView) {
        m_backgroundContainerView->setGeometry(m_window->rect());
        m_backgroundContainerView->lower();
    }
    m_alertIcon->setGeometry(QRectF(m.iconLeft, m.iconTop, m.iconWidth, m.iconHeight).toRect());
    const int textX = qRound(m.iconLeft + m.iconWidth + m.textLeft);
    const int textWidth = std::max(0, width - textX - edgeMargin);
    const int titleHeight = std::max(m_alertTitleField->heightForWidth(textWidth), 16);
    m_alertTitleField->setGeometry(textX, qRound(m.titleTop), textWidth, titleHeight);
    const int textY = qRound(m.titleTop) + titleHeight + qRound(m.textTop);
    const int subtitleHeight = std::max(m_alertSubtitleField->heightForWidth(textWidth), 16);
    m_alertSubtitleField->setGeometry(textX, textY, textWidth, subtitleHeight);

    // Buttons from the right edge: the first rightmost.
    int right = width - edgeMargin;
    const int buttonY = height - edgeMargin - buttonHeight;
    bool mostRight = true;
    for (HoverCustomButton* button : { m_firstButton.data(), m_secondButton.data(), m_thirdButton.data() }) {
        if (!button || button->isHidden())
            continue;
        const int buttonWidth = mostRight ? qRound(m.mostRightButtonWidth) : 112;
        mostRight = false;
        button->setGeometry(right - buttonWidth, buttonY, buttonWidth, buttonHeight);
        right -= buttonWidth + buttonSpacing;
    }
    // The checkbox under the text, kept clear of the buttons' row.
    const int checkboxHeight = 18;
    const int checkboxY = std::min(
        textY + subtitleHeight + qRound(m.checkboxTop), buttonY - qRound(m.checkboxBottom) - checkboxHeight);
    m_checkboxButton->setGeometry(textX, checkboxY, std::max(0, width - textX - edgeMargin), checkboxHeight);
    m_readMoreButton->setGeometry(textX, buttonY, std::max(0, right - textX), buttonHeight);
}

void VLAlertWindowImpl::answerWithButton(std::optional<bool> decision, const std::function<void()>& action)
{
    if (decision && m_checkboxButton && m_checkboxButton->isChecked() && m_checkboxAction)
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
    answerWithButton(false, m_escAction);
}

void VLAlertWindowImpl::thirdButtonPressed()
{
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
    if ((type != QEvent::KeyPress && type != QEvent::Resize) || watched != m_window)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::Resize) {
        layoutContent();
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
