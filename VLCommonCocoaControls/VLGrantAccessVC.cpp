/*
 * Shows a grant-access panel whose content and geometry come from one stored configurator. Setting
 * it fills texts, styles, images and visibility, then the logo, and finally computes the child
 * rectangles by hand; a resize reruns only that last step. Until a configurator is set, these
 * steps return early. There are two geometries, a side-by-side one with the caller's distances and
 * a simplified one with fixed distances, and both the preferred size and the placement read them
 * through appliedLayout. Link presses go through one replaceable opener.
 */
#include "VLCommonCocoaControls/VLGrantAccessVC.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewController.h"
#include "VLCommonCocoaControls/GrantFDAccessViewFacade.h"
#include "VLCommonCocoaControls/VLCustomLinkButton.h"

#include <QDesktopServices>

namespace {

// The function-local static is built on first use and shared by all instances, so replacing it
// changes where every view's link goes.
std::function<void(const QUrl&)>& grantAccessUrlOpener()
{
    static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

// Gives the child the container's rectangle once; no Qt layout is attached, so applyLayout must
// resize it later. The show() is needed because setParent() leaves a widget hidden.
void placeGrantAccessChild(QWidget* container, QWidget* child)
{
    child->setParent(container);
    child->setGeometry(container->rect());
    child->show();
}

} // namespace

void VLGrantAccessVC::setUrlOpener(std::function<void(const QUrl&)> opener)
{
    // The opener must be callable, since a link press invokes it without a check and an empty
    // std::function throws.
    grantAccessUrlOpener() = std::move(opener);
}

VLGrantAccessVC::LayoutConfigurator VLGrantAccessVC::simplifiedLayout(bool actionButtonHidden)
{
    LayoutConfigurator layout;
    layout.leftContainerWidth = 0;
    layout.leftContainerHeight = 351;
    layout.distanceBetweenContainers = 0;
    // Counted from the bottom of the picture: with its height of 351 the right block starts at 351
    // + 37 = 388 without the button and at 351 + 46 = 397 with it.
    layout.rightContainerTopDistance = actionButtonHidden ? 37 : 46;
    layout.leftContainerTopDistance = 0;
    layout.leftContainerLeadingDistance = 0;
    // In this layout the two title margins only narrow the title, by 40 + 100 = 140, because
    // applyLayout then centres it.
    layout.titleTrailing = 100;
    layout.descriptionTrailing = 200;
    layout.descriptionTopDistance = 12;
    layout.linkBtnTopDistance = 2;
    layout.actionBtnTopDistance = 17;
    // Takes effect only while the action button is hidden; above a shown button the link is
    // centred.
    layout.linkBtnLeadingDistance = 231;
    layout.actionBtnLeadingDistance = 20;
    layout.titleLeadingDistance = 40;
    layout.descriptionLeadingDistance = 233;
    layout.leftContainerBottomDistance = 0;
    layout.rightContainerTrailingDistance = 0;
    layout.activeButtonWidth = 304;
    return layout;
}

VLGrantAccessVC::VLGrantAccessVC(QWidget* parent)
    : QWidget(parent)
    , m_imageContainer(new QWidget(this))
    , m_rightContainer(new QWidget(this))
    , m_titleField(new AttributedTextLabel(m_rightContainer))
    , m_descriptionField(new AttributedTextLabel(m_rightContainer))
    , m_instructionBtn(new VLCustomLinkButton(m_rightContainer))
    , m_actionBtn(new HoverCustomButton(m_rightContainer))
    , m_noAccessNeededField(new AttributedTextLabel(this))
    , m_logoBackgroundView(new ColoredView(this))
    , m_logoViewContainer(new QWidget(m_logoBackgroundView))
{
    // The apply steps fill and place this label but leave its visibility alone, so it stays hidden
    // until shown through its accessor.
    m_noAccessNeededField->hide();
    // The title sits over the button's background image.
    m_actionBtn->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
    m_actionBtn->setFocusPolicy(Qt::NoFocus);
    m_actionBtn->awakeFromNib();
    connect(m_instructionBtn, &QAbstractButton::clicked, this, &VLGrantAccessVC::linkButtonPressed);
    connect(m_actionBtn, &QAbstractButton::clicked, this, &VLGrantAccessVC::actionButtonPressed);
}

// Defined here because deleting the unique_ptr's help view needs its complete type. That member is
// destroyed before the QWidget base deletes its children, so the view has already left its Qt
// parent and is not deleted twice.
VLGrantAccessVC::~VLGrantAccessVC() = default;

void VLGrantAccessVC::setConfigurator(Configurator configurator)
{
    // Stored before it is applied, because later resizes, size hints and button presses read this
    // copy.
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void VLGrantAccessVC::applyConfigurator()
{
    if (!m_configurator)
        return;
    const Configurator& config = *m_configurator;
    m_instructionBtn->configure(config.linkBtnStyle, config.linkBtnColor, config.linkBtnURL);

    QString title = config.titleString;
    // The simplified title wraps by width alone, so a forced break is turned into a space: "A\nB"
    // becomes "A B".
    if (config.useSimplifiedLayout)
        title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A null style skips the text as well: the label keeps what it showed before. The same holds
    // for the description and the no-access-needed text.
    if (config.titleStyle)
        m_titleField->setAttributedStringValue(config.titleStyle->attributedString(title));
    if (config.descriptionStyle)
        m_descriptionField->setAttributedStringValue(
            config.descriptionStyle->attributedString(config.descriptionString));

    if (config.actionBtnStyle)
        m_actionBtn->applyStyleModifier(*config.actionBtnStyle);
    m_actionBtn->setImagesSet(config.actionButtonImgSet);
    m_actionBtn->setTitle(config.btnTitle);
    m_instructionBtn->setTitle(config.linkString);

    // This flag also switches to picture mode: the image container gets either the folder list
    // with locks or the help view, and neither is built when the logo is to be shown.
    if (config.hideLogoView) {
        // A new picture replaces the earlier one.
        delete m_folderLocksPicture;
        // Deleting the folder picture has cleared its QPointer, and this frees the help view, so
        // only the one built below remains in the container.
        m_helpViewController.reset();
        if (config.folderLocks) {
            // Created without a parent; placing it hands ownership to the image container.
            m_folderLocksPicture = new FolderLocksPicture;
            m_folderLocksPicture->setRows(*config.folderLocks);
            placeGrantAccessChild(m_imageContainer, m_folderLocksPicture);
        } else {
            m_helpViewController = GrantFDAccessViewFacade::makeHelpView(config.grantAccessHelpViewConfig);
            placeGrantAccessChild(m_imageContainer, m_helpViewController.get());
        }
    }
    m_logoBackgroundView->setVisible(!config.hideLogoView);
    if (config.noAccessNeededStyle)
        m_noAccessNeededField->setAttributedStringValue(
            config.noAccessNeededStyle->attributedString(config.noAccessNeededString));
    // Visibility has to be settled before applyLayout runs below, because a hidden description
    // takes up no vertical space there.
    m_actionBtn->setVisible(!config.hideActionButton);
    // The simplified layout keeps the description only beside a granted title.
    m_descriptionField->setVisible(!config.useSimplifiedLayout || config.hideActionButton);
    applyLogoConfigurator();
    applyLayout();
}

void VLGrantAccessVC::applyLogoConfigurator()
{
    if (!m_configurator || !m_configurator->logoViewConfigurator)
        return;
    const LogoViewConfigurator& logo = *m_configurator->logoViewConfigurator;
    m_logoBackgroundView->setBackgroundColor(logo.logoContainerColor);
    m_logoBackgroundView->setCornerRadius(logo.logoContainerCornerRadius);
    // A null logo keeps the present one, and the same logo applied again stays in place. Only a
    // different view replaces the old one.
    if (logo.logoView && logo.logoView != m_logoView) {
        // Once placed, a logo view belongs to this panel, so the caller must not delete or reuse
        // it after handing over another.
        delete m_logoView.data();
        m_logoView = logo.logoView;
        placeGrantAccessChild(m_logoViewContainer, m_logoView);
    }
}

VLGrantAccessVC::LayoutConfigurator VLGrantAccessVC::appliedLayout() const
{
    if (!m_configurator)
        return {};
    if (m_configurator->useSimplifiedLayout)
        return simplifiedLayout(m_configurator->hideActionButton);
    return m_configurator->layoutConfigurator;
}

// No Qt layout manages the children, so their rectangles must be recomputed for each new size.
void VLGrantAccessVC::resizeEvent(QResizeEvent*)
{
    applyLayout();
}

QSize VLGrantAccessVC::sizeHint() const
{
    const LayoutConfigurator layout = appliedLayout();
    // The height is picture, gap and 160 for the texts and controls: 351 + 37 + 160 = 548 without
    // the button, 351 + 46 + 160 = 557 with it.
    if (m_configurator && m_configurator->useSimplifiedLayout)
        return QSize(640, int(layout.leftContainerHeight + layout.rightContainerTopDistance + 160));
    // An unset right width counts as 320 here, while applyLayout stretches it to the space left.
    // With no configurator the other distances are zero and the hint is 320 by 0.
    const qreal width = layout.leftContainerLeadingDistance + layout.leftContainerWidth
        + layout.distanceBetweenContainers + layout.rightContainerWidth.value_or(320)
        + layout.rightContainerTrailingDistance;
    const qreal height
        = layout.leftContainerTopDistance + layout.leftContainerHeight + layout.leftContainerBottomDistance;
    return QSize(int(width), int(height));
}

// The left container holds the picture; the right one the texts, link and button, one
// below the other. The simplified layout puts the picture across the top and centres the
// title, the link (beside a button) and the button below it.
void VLGrantAccessVC::applyLayout()
{
    if (!m_configurator)
        return;
    const LayoutConfigurator layout = appliedLayout();
    const bool simplified = m_configurator->useSimplifiedLayout;
    const bool buttonShown = !m_configurator->hideActionButton;

    QRectF left;
    QRectF right;
    if (simplified) {
        left = QRectF(0, layout.leftContainerTopDistance, width(), layout.leftContainerHeight);
        // The right block takes the height left under the picture, never below zero. At a height
        // of 548 without the button it starts at 388 and is 160 high.
        right = QRectF(0, left.bottom() + layout.rightContainerTopDistance, width(),
            std::max<qreal>(0, height() - left.bottom() - layout.rightContainerTopDistance));
    } else {
        left = QRectF(layout.leftContainerLeadingDistance, layout.leftContainerTopDistance,
            layout.leftContainerWidth, layout.leftContainerHeight);
        const qreal rightX = left.right() + layout.distanceBetweenContainers;
        // Without a fixed width the block fills the rest: in a view 800 wide, with the picture
        // ending at 300, a gap of 20 and a trailing distance of 30, it gets 800 - 320 - 30 = 450.
        const qreal rightWidth
            = layout.rightContainerWidth.value_or(width() - rightX - layout.rightContainerTrailingDistance);
        right = QRectF(rightX, layout.rightContainerTopDistance, rightWidth,
            std::max<qreal>(0, height() - layout.rightContainerTopDistance));
    }
    m_imageContainer->setGeometry(left.toRect());
    if (m_helpViewController)
        m_helpViewController->setGeometry(m_imageContainer->rect());
    if (m_folderLocksPicture)
        m_folderLocksPicture->setGeometry(m_imageContainer->rect());
    m_rightContainer->setGeometry(right.toRect());

    const int rightWidth = m_rightContainer->width();
    // In a block 640 wide, the 304-wide button lands at x = (640 - 304) / 2 = 168.
    const auto centred = [rightWidth](int width) { return (rightWidth - width) / 2; };

    const int titleWidth = std::max(0, int(rightWidth - layout.titleLeadingDistance - layout.titleTrailing));
    const int titleHeight = m_titleField->heightForWidth(titleWidth);
    m_titleField->setGeometry(
        simplified ? centred(titleWidth) : int(layout.titleLeadingDistance), 0, titleWidth, titleHeight);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first free
    // one: a title 40 high gives 40. Each part below continues from this running value.
    int bottom = m_titleField->geometry().bottom() + 1;

    // isVisibleTo() tells whether the label would show once this view is shown. isVisible() would
    // be false before the window appears, and the description would be left out of the stacking.
    if (m_descriptionField->isVisibleTo(this)) {
        const int descriptionWidth
            = std::max(0, int(rightWidth - layout.descriptionLeadingDistance - layout.descriptionTrailing));
        m_descriptionField->setGeometry(int(layout.descriptionLeadingDistance),
            bottom + int(layout.descriptionTopDistance), descriptionWidth,
            m_descriptionField->heightForWidth(descriptionWidth));
        bottom = m_descriptionField->geometry().bottom() + 1;
    }

    const QSize linkSize = m_instructionBtn->sizeHint();
    // The simplified layout without a button shows the description, so the link is placed by its
    // leading distance, 231, close to the description's 233, instead of being centred.
    const bool linkByLeading = !simplified || !buttonShown;
    m_instructionBtn->setGeometry(
        linkByLeading ? int(layout.linkBtnLeadingDistance) : centred(linkSize.width()),
        bottom + int(layout.linkBtnTopDistance), linkSize.width(), linkSize.height());
    bottom = m_instructionBtn->geometry().bottom() + 1;

    const int buttonWidth = int(layout.activeButtonWidth);
    m_actionBtn->setGeometry(simplified ? centred(buttonWidth) : int(layout.actionBtnLeadingDistance),
        bottom + int(layout.actionBtnTopDistance), buttonWidth, actionButtonHeight);

    m_noAccessNeededField->setGeometry(rect().adjusted(24, 24, -24, -24));
    if (m_configurator->logoViewConfigurator) {
        // The logo background is a child of this view, not of the image container, so it is placed
        // in this view's coordinates: centred on the picture area and measured up from its bottom.
        // With the bottom at 351, a distance of 20 and a height of 100, its top is at 231.
        const LogoViewConfigurator& logo = *m_configurator->logoViewConfigurator;
        m_logoBackgroundView->setGeometry(QRectF(left.center().x() - logo.logoContainerWidth / 2,
            left.bottom() - logo.logoContainerBottomDistance - logo.logoContainerHeight,
            logo.logoContainerWidth, logo.logoContainerHeight)
                                              .toRect());
        m_logoViewContainer->setGeometry(m_logoBackgroundView->rect());
        if (m_logoView)
            m_logoView->setGeometry(m_logoViewContainer->rect());
    }
}

void VLGrantAccessVC::runLogoAnimation()
{
    // The action gets the placed logo view, which is null when none was given or it has since been
    // destroyed, so it must cope with null.
    if (m_configurator && m_configurator->logoViewConfigurator
        && m_configurator->logoViewConfigurator->logoAnimationAction)
        m_configurator->logoViewConfigurator->logoAnimationAction(m_logoView);
}

void VLGrantAccessVC::linkButtonPressed()
{
    if (const std::optional<QUrl> url = m_instructionBtn->url())
        grantAccessUrlOpener()(*url);
}

void VLGrantAccessVC::actionButtonPressed()
{
    if (m_configurator && m_configurator->actionBtnAction)
        m_configurator->actionBtnAction();
}
