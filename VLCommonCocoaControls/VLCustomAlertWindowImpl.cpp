#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/AlertWindowCanBecomeKeyWindow.h"
#include "VLCommonCocoaControls/ApplicationIconImage.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/ScaledImageView.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

using Response = VLAlertButtonType::Response;

constexpr std::array<Response, 3> responses { Response::first, Response::second, Response::third };

// Distances of the layout that no constraint outlet names.
constexpr qreal contentTrailing = 24;
constexpr qreal alertButtonHeight = 28;
constexpr qreal alertButtonSpacing = 12;
constexpr int minimumCheckboxHeight = 18;

// The button picture made wider: its rounded ends kept, its middle stretched.
ImagePtr alertButtonImageOfWidth(const ImagePtr& image, qreal width)
{
    if (!image || image->size().isEmpty() || width <= image->size().width())
        return image;
    constexpr qreal scale = 2.0;
    const QSizeF own = image->size();
    QImage source((own * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        image->draw(painter, QRectF(QPointF(0, 0), own * scale));
    }
    QImage wide(QSize(int(std::ceil(width * scale)), source.height()), QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    const int cap = std::min(source.height() / 2 + 2, source.width() / 2);
    QPainter painter(&wide);
    painter.drawImage(QRect(0, 0, cap, source.height()), source, QRect(0, 0, cap, source.height()));
    painter.drawImage(QRect(cap, 0, wide.width() - 2 * cap, source.height()), source,
        QRect(cap, 0, source.width() - 2 * cap, source.height()));
    painter.drawImage(QRect(wide.width() - cap, 0, cap, source.height()), source,
        QRect(source.width() - cap, 0, cap, source.height()));
    painter.end();
    wide.setDevicePixelRatio(scale);
    return std::make_shared<Image>(QSizeF(width, own.height()), QList<QImage> { wide }, false, image->name());
}

int index(Response response)
{
    return VLAlertButtonType::rawValue(response);
}

} // namespace

VLCustomAlertWindowImpl::VLCustomAlertWindowImpl()
    : m_config(VLCustomAlertWindowConfig::defaultConfig())
{
    buildWindow();
    applyLayoutConstants();
}

VLCustomAlertWindowImpl::~VLCustomAlertWindowImpl()
{
    delete m_window.data();
}

std::shared_ptr<VLCustomAlertWindowImpl> VLCustomAlertWindowImpl::create()
{
    return std::shared_ptr<VLCustomAlertWindowImpl>(
        new VLCustomAlertWindowImpl, [](VLCustomAlertWindowImpl* window) { window->deleteLater(); });
}

void VLCustomAlertWindowImpl::buildWindow()
{
    auto* window = new AlertWindowCanBecomeKeyWindow(QRect(0, 0, int(defaultWidth), heightWithoutCheckbox));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window = window;

    m_backgroundContainerView = new QWidget(window);

    m_iconImageView = new ScaledImageView(window);
    m_messageTextLabel = new AttributedTextLabel(window);
    m_informativeTextLabel = new AttributedTextLabel(window);

    for (Response response : responses) {
        auto* button = new HoverCustomButton(window);
        button->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
        button->setFocusPolicy(Qt::NoFocus);
        button->awakeFromNib();
        button->hide();
        connect(button, &QAbstractButton::clicked, this, [this, button] { handleButton(button); });
        switch (response) {
        case Response::first:
            m_firstButton = button;
            break;
        case Response::second:
            m_secondButton = button;
            break;
        case Response::third:
            m_thirdButton = button;
            break;
        }
    }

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
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QAbstractButton::clicked, this, [this, button] { handleButton(button); });
        *keyButton = button;
    }
    window->setKeyEquivalentButtons(m_escButton, m_returnButton);
    window->installEventFilter(this);
}

QDialog* VLCustomAlertWindowImpl::window() const
{
    return m_window;
}

HoverCustomButton* VLCustomAlertWindowImpl::responseButton(Response response) const
{
    switch (response) {
    case Response::first:
        return m_firstButton;
    case Response::second:
        return m_secondButton;
    case Response::third:
        return m_thirdButton;
    }
    return nullptr;
}

qreal VLCustomAlertWindowImpl::buttonWidthConstraint(Response response) const
{
    return m_buttonWidths[index(response)];
}

void VLCustomAlertWindowImpl::setShowsSuppressionButton(bool shows)
{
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
    m_readMoreButton->setVisible(m_linkButtonTitle.has_value());
    layoutContent();
}

void VLCustomAlertWindowImpl::applyConfig(const VLCustomAlertWindowConfig& config)
{
    m_config = config;
    setIcon(m_config.iconImage());
    if (m_window && m_config.backgroundConfigBlock())
        m_config.backgroundConfigBlock()(m_window);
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
    layoutContent();
}

void VLCustomAlertWindowImpl::setBackgroundView(QWidget* view)
{
    if (view == m_backgroundView)
        return;
    // The window owns its background view; the one replaced goes.
    delete m_backgroundView.data();
    m_backgroundView = view;
    if (!view || !m_backgroundContainerView)
        return;
    IsMouseOver::addBackgroundToContainer(view, m_backgroundContainerView);
}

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
    m_buttons = buttons;
    m_mainButtonTypeIndex = mainButton;
    layoutButtons();
    applyLayoutConstants();
}

void VLCustomAlertWindowImpl::setWidth(qreal width)
{
    m_width = width;
    applyLayoutConstants();
}

void VLCustomAlertWindowImpl::setIcon(ImagePtr icon)
{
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
    m_iconLeft = 24;
    m_iconTop = 24;
    m_iconWidth = 76;
    m_iconHeight = 76;
    m_titleTop = 24;
    m_textTop = 11;
    m_textLeft = 18;
    m_checkboxTop = 15;
    m_checkboxBottom = m_showsSuppressionButton ? 19 : 15;
    if (!m_window)
        return;
    const QSize size(
        int(std::lround(m_width)), m_showsSuppressionButton ? heightWithCheckbox : heightWithoutCheckbox);
    // Fixed: the user cannot resize an alert.
    m_window->setFixedSize(size);
    layoutContent();
}

void VLCustomAlertWindowImpl::layoutButtons()
{
    const int count = int(m_buttons.size());
    if (count == 0) {
        for (Response response : responses) {
            if (HoverCustomButton* button = responseButton(response)) {
                button->hide();
                button->setTitle(QString());
            }
        }
        layoutContent();
        return;
    }
    for (Response response : responses) {
        HoverCustomButton* button = responseButton(response);
        if (!button)
            continue;
        const VLCustomAlertButtonConfig& look
            = response == m_mainButtonTypeIndex ? m_config.mainButtonStyle() : m_config.standardButtonStyle();
        button->setImagesSet(look.imagesSet);
        if (look.style)
            button->applyStyleModifier(*look.style);
        const bool hasTitle = index(response) < count;
        if (!hasTitle) {
            button->applyStyleModifier(*CompoundCustomButtonStyleModifier::fromDefaultModifiers(
                { CustomButtonStyleDefaultModifier::textMargin(1.0, 1.0) }));
        }
        m_buttonWidths[index(response)] = hasTitle ? responseButtonWidth : unusedButtonWidth;
        button->hide();
        button->setTitle(QString());
    }
    for (int position = 0; position < count && position < int(responses.size()); ++position) {
        if (HoverCustomButton* button = responseButton(responses[position])) {
            button->setTitle(m_buttons[position]);
            button->show();
            // A title longer than the standard width (its margins included) widens its button,
            // and its pictures with it, rather than being cut.
            qreal& width = m_buttonWidths[index(responses[position])];
            const qreal wanted = std::ceil(button->sizeHint().width());
            if (wanted > width) {
                width = wanted;
                const HoverCustomButton::ImagesSet& set = responses[position] == m_mainButtonTypeIndex
                    ? m_config.mainButtonStyle().imagesSet
                    : m_config.standardButtonStyle().imagesSet;
                button->setImagesSet({ alertButtonImageOfWidth(set.image, width),
                    alertButtonImageOfWidth(set.hoverImage, width),
                    alertButtonImageOfWidth(set.alternativeImage, width) });
            }
        }
    }
    layoutContent();
}

void VLCustomAlertWindowImpl::layoutContent()
{
    if (!m_window)
        return;
    const qreal windowWidth = m_window->width();
    const qreal windowHeight = m_window->height();
    if (m_backgroundContainerView) {
        m_backgroundContainerView->setGeometry(0, 0, int(windowWidth), int(windowHeight));
        m_backgroundContainerView->lower();
    }
    if (m_iconImageView)
        m_iconImageView->setGeometry(QRectF(m_iconLeft, m_iconTop, m_iconWidth, m_iconHeight).toRect());

    const qreal textLeft = m_iconLeft + m_iconWidth + m_textLeft;
    const int textWidth = qMax(0, int(windowWidth - textLeft - contentTrailing));
    qreal textBottom = m_titleTop;
    if (m_messageTextLabel) {
        const int height = m_messageTextLabel->heightForWidth(textWidth);
        m_messageTextLabel->setGeometry(int(textLeft), int(m_titleTop), textWidth, height);
        textBottom = m_titleTop + height;
    }

    // The bottom row: the buttons from the right, the first rightmost, each as wide as its
    // width constraint; the checkbox from the left edge of the icon, kept in place while
    // hidden.
    const int checkboxHeight
        = m_suppressionButton ? qMax(minimumCheckboxHeight, m_suppressionButton->sizeHint().height()) : 0;
    const qreal rowBottom = windowHeight - m_checkboxBottom;
    const qreal rowTop = rowBottom - checkboxHeight;
    const qreal rowCentre = rowBottom - checkboxHeight / 2.0;
    qreal right = windowWidth - contentTrailing;
    qreal buttonsLeft = right;
    for (Response response : responses) {
        const qreal buttonWidth = m_buttonWidths[index(response)];
        HoverCustomButton* button = responseButton(response);
        if (button) {
            button->setGeometry(
                QRectF(right - buttonWidth, rowCentre - alertButtonHeight / 2, buttonWidth, alertButtonHeight)
                    .toRect());
            if (!button->isHidden())
                buttonsLeft = right - buttonWidth;
        }
        right -= buttonWidth + alertButtonSpacing;
    }
    if (m_suppressionButton) {
        const int room = qMax(0, int(buttonsLeft - alertButtonSpacing - m_iconLeft));
        const int checkboxWidth = qMin(room, m_suppressionButton->sizeHint().width());
        m_suppressionButton->setGeometry(int(m_iconLeft), int(rowTop), checkboxWidth, checkboxHeight);
    }

    // The informative text, then the read-more link right under it, above the bottom row.
    const qreal informativeTop = textBottom + m_textTop;
    const qreal informativeRoom = rowTop - m_checkboxTop - informativeTop;
    const bool showsLink = m_readMoreButton && !m_readMoreButton->isHidden();
    const QSize link = m_readMoreButton ? m_readMoreButton->sizeHint() : QSize();
    if (m_informativeTextLabel) {
        const qreal wanted = m_informativeTextLabel->heightForWidth(textWidth);
        const qreal height
            = qMax<qreal>(0, showsLink ? qMin(wanted, informativeRoom - link.height()) : informativeRoom);
        m_informativeTextLabel->setGeometry(int(textLeft), int(informativeTop), textWidth, int(height));
    }
    if (m_readMoreButton) {
        const qreal top
            = m_informativeTextLabel ? m_informativeTextLabel->geometry().bottom() + 1 : informativeTop;
        // Its text, not its margin, lines up with the texts above.
        const qreal left = textLeft - m_readMoreButton->buttonStyle().headIndent();
        m_readMoreButton->setGeometry(int(left), int(top), link.width(), link.height());
    }
}

bool VLCustomAlertWindowImpl::eventFilter(QObject* watched, QEvent* event)
{
    // The event type first: the window's own destruction sends events through here, and
    // reading the guarded pointer then would cast a half-destroyed object.
    if (event->type() == QEvent::Resize && watched == m_window)
        layoutContent();
    return QObject::eventFilter(watched, event);
}

void VLCustomAlertWindowImpl::handleButton(QObject* sender)
{
    if (!sender)
        return;
    if (sender == m_readMoreButton) {
        if (m_linkButtonAction) {
            const std::function<void()> action = m_linkButtonAction;
            action();
        }
        return;
    }
    for (Response response : responses) {
        if (sender == responseButton(response)) {
            answer(response);
            return;
        }
    }
    if (sender == m_returnButton)
        answer(m_mainButtonTypeIndex);
    else if (sender == m_escButton)
        answerEscape();
}

void VLCustomAlertWindowImpl::answerEscape()
{
    if (m_buttons.isEmpty())
        return;
    const QString cancelTitle = VLCustomAlertWindowLocalizable::cancelButtonTitle();
    for (Response response : responses) {
        const HoverCustomButton* button = responseButton(response);
        if (button && button->title() == cancelTitle) {
            answer(response);
            return;
        }
    }
    const int last = int(m_buttons.size()) - 1;
    if (last < int(responses.size()))
        answer(responses[last]);
}

void VLCustomAlertWindowImpl::answer(Response response)
{
    if (!m_completion)
        return;
    // A copy: the completion may replace itself or release this window's owner.
    const Completion completion = m_completion;
    completion(response);
}
