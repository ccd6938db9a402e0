/*
 * Shows the icon, name and size line of one row, and shares the width between name and size box by
 * hand. `configureWith` fills the three views from the item, then calls `placeViews`, which also
 * runs on each resize and layout request. Only the inside of the size box has a Qt layout; the
 * header itself has none, so a child added here must be positioned in `placeViews` and counted in
 * both size hints.
 */
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"

#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/VolumeListText.h"
#include "Space_Atlas/scanning/VolumeRowIcons.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "VLCocoaPackage/ColoredView.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int spacing = 12;
constexpr int sizeMargin = 12;
constexpr int sizeBoxHeight = 24;
// The least the size box keeps: its margins around a few letters.
constexpr int sizeBoxFloor = 2 * sizeMargin + 36;

// A negative size is shown as zero.
QString shownSize(std::int64_t bytes)
{
    return Geometrics::convertToStringFromFileSize(std::max<std::int64_t>(bytes, 0));
}

} // namespace

VolumeGeneralInfoView::VolumeGeneralInfoView(QWidget* parent)
    : QWidget(parent)
    , m_itemIconImgView(new QLabel(this))
    , m_itemNameLabel(new AttributedTextField(this))
    , m_sizeContainer(new ColoredView(this))
    , m_sizeLabel(new AttributedTextField(m_sizeContainer))
{
    m_itemIconImgView->setFixedSize(iconSide, iconSide);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* sizeLayout = new QHBoxLayout(m_sizeContainer);
    sizeLayout->setContentsMargins(sizeMargin, 3, sizeMargin, 3);
    sizeLayout->addWidget(m_sizeLabel);
    m_sizeContainer->setFixedHeight(sizeBoxHeight);
    // Half of the box's 24 pixel height, which rounds its ends fully; change the two together.
    m_sizeContainer->setCornerRadius(12.0);
    m_sizeContainer->setBackgroundColor(FigmaColor(FigmaColor::dark_3__24percents_).color());
}

void VolumeGeneralInfoView::configureWith(const TopLevelItem& item)
{
    m_itemIconImgView->setPixmap(VolumeRowIcons::icon(item).pixmap(QSize(iconSide, iconSide), devicePixelRatioF()));

    const QString name = item.getDisplayName();
    m_itemNameLabel->setAttributedStringValue(
        VolumeListText::styled(name, FigmaColor::text_main__100percents_, FigmaTextStyle::style19));
    m_itemNameLabel->setToolTip(name);

    // The texts come escaped for the styler, with the sizes filled in.
    QString sizeMarkup;
    const auto root = item.scannedRoot();
    // A row without a scanned root gives a null pointer here, the cast stays null, and the row
    // takes the folder branch with its own total size.
    if (const auto* volume = dynamic_cast<const VolumeSystemItem*>(root.get())) {
        sizeMarkup
            = NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
                shownSize(volume->getVolAvailableSize()), shownSize(volume->getVolSize()));
    } else {
        sizeMarkup = NoScannedVolumeViewControllerLocalizable::folderSizeLabelWithSizeString(
            shownSize(item.calculateTotalSize()));
    }
    m_sizeLabel->setAttributedStringValue(
        VolumeListText::styledMarkup(sizeMarkup, FigmaColor::text_caption2__78percents_,
            FigmaTextStyle::style19, TextAttributes::TextAlignment::Center));
    // New texts change the size hint, so the parent is told. The views are also placed at once,
    // because the header may keep its size and then get no resize event.
    updateGeometry();
    placeViews();
}

int VolumeGeneralInfoView::sizeBoxWidth() const
{
    // Adds back the left and right margins of the size layout, so a label 100 wide needs a box of
    // 124.
    return m_sizeLabel->sizeHint().width() + 2 * sizeMargin;
}

QSize VolumeGeneralInfoView::sizeHint() const
{
    return { iconSide + 2 * spacing + m_itemNameLabel->sizeHint().width() + sizeBoxWidth(), iconSide };
}

QSize VolumeGeneralInfoView::minimumSizeHint() const
{
    // The name adds nothing to the minimum, so a long one cannot keep the window wide: 40 + 24 +
    // 60 = 124.
    return { iconSide + 2 * spacing + sizeBoxFloor, iconSide };
}

void VolumeGeneralInfoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeViews();
}

bool VolumeGeneralInfoView::event(QEvent* event)
{
    // A label's new text asks its parent to lay out again.
    if (event->type() == QEvent::LayoutRequest)
        placeViews();
    return QWidget::event(event);
}

void VolumeGeneralInfoView::placeViews()
{
    // The name keeps its whole width while the size box can still shrink; the box's text is
    // cut at its tail once it has less than its own width, and the name's only after that.
    const int room = std::max(0, width() - iconSide - 2 * spacing);
    // With a name of 200 and a full box of 150: a room of 500 gives the box 150 and the name 350;
    // 300 gives 100 and 200; 200 gives the floor of 60 and leaves the name 140. The inner
    // `std::min` lowers the floor to the room itself, so a room of 40 gives 40 and 0 and the
    // name's width never turns negative. The outer `std::max` keeps the upper bound from falling
    // below the lower one, which `std::clamp` requires.
    const int box = std::clamp(room - m_itemNameLabel->sizeHint().width(), std::min(sizeBoxFloor, room),
        std::max(sizeBoxWidth(), std::min(sizeBoxFloor, room)));
    const int name = room - box;
    const int middle = height() / 2;
    m_itemIconImgView->move(0, middle - iconSide / 2);
    m_itemNameLabel->setGeometry(iconSide + spacing, 0, name, height());
    // Anchored to the right edge, so width the box does not need goes to the name and not to a gap
    // after the box.
    m_sizeContainer->setGeometry(width() - box, middle - sizeBoxHeight / 2, box, sizeBoxHeight);
}
