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
#include <QLabel>

#include <algorithm>

namespace {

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
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_itemIconImgView->setFixedSize(iconSide, iconSide);
    layout->addWidget(m_itemIconImgView);
    layout->addWidget(m_itemNameLabel, 1);
    layout->addWidget(m_sizeContainer, 0, Qt::AlignVCenter);
    auto* sizeLayout = new QHBoxLayout(m_sizeContainer);
    sizeLayout->setContentsMargins(12, 4, 12, 4);
    sizeLayout->addWidget(m_sizeLabel);
    m_sizeContainer->setFixedHeight(24);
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
    m_sizeContainer->setMinimumWidth(m_sizeLabel->sizeHint().width() + 24);
}
