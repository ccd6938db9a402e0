/*
 * Draws one row of the volume list from a weakly held item and a weakly held listener, both of
 * which may vanish while the cell lives. configureWith sets the name, and updateView then derives
 * the icon, spinner and button from the item's scanning state, the selection, the hover state and
 * whether the listener reports a running walk. Changes of selection or hover run updateView again,
 * but a change of the scanning state is not noticed here: updateView has to be called for it. A
 * click on the button goes back to the listener as a start or a stop.
 */
#include "Space_Atlas/scanning/VolumeItemCellView.h"

#include "Space_Atlas/browser/VolumeListImages.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/QBProgressIndicator.h"
#include "Space_Atlas/scanning/VolumeListText.h"
#include "Space_Atlas/scanning/VolumeRowIcons.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"
#include "foundation/DisplayNameCacher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// "Start scanning "/path"".
QString toolTipWithPath(const QString& text, const QString& path)
{
    return text + QStringLiteral(" \"") + path + QLatin1Char('"');
}

} // namespace

VolumeItemCellView::VolumeItemCellView(QWidget* parent)
    : TableCellViewWithTracking(parent)
    , m_iconImgView(new QLabel(this))
    , m_nameLabel(new AttributedTextField(this))
    , m_spinner(new QBProgressIndicator(this))
    , m_actionBtn(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 0, 18, 0);
    layout->setSpacing(8);
    m_iconImgView->setFixedSize(iconSide, iconSide);
    // Mouse events over the icon pass through to the cell, so the label does not take them.
    m_iconImgView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner->setFixedSize(20, 20);
    m_spinner->setAnimate(false);
    m_actionBtn->setFixedSize(20, 20);
    m_actionBtn->setIconSize(QSize(20, 20));
    m_actionBtn->setAutoRaise(true);
    // Without focus on click, pressing the button leaves the keyboard focus where it was.
    m_actionBtn->setFocusPolicy(Qt::NoFocus);
    m_actionBtn->setCursor(Qt::PointingHandCursor);
    m_actionBtn->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    // Stays hidden until updateView finds the row hovered and its action allowed.
    m_actionBtn->hide();
    layout->addWidget(m_iconImgView);
    layout->addWidget(m_nameLabel, 1);
    layout->addWidget(m_spinner);
    layout->addWidget(m_actionBtn);
    connect(m_actionBtn, &QToolButton::clicked, this, &VolumeItemCellView::onActionButtonPressed);
}

std::shared_ptr<VolumeItemCellViewListener> VolumeItemCellView::listener() const
{
    // Null both when no listener was set and when the one set is gone, so callers need a single
    // check.
    return m_listener ? m_listener->lock() : nullptr;
}

void VolumeItemCellView::configureWith(const std::shared_ptr<TopLevelItem>& item)
{
    // Stored before the null check, so a null item detaches the cell from its former row. The name
    // and icon already drawn stay, but updateView and the button then do nothing.
    m_item = item;
    if (!item)
        return;
    // A network volume's name is shown as stored; other names as the file manager shows them.
    const QString name
        = item->isNetworkVol() ? item->getName() : DisplayNameCacher::fileManagerDisplayName(item->getName());
    m_nameLabel->setAttributedStringValue(
        VolumeListText::styled(name, FigmaColor::text_main__100percents_, FigmaTextStyle::style24));
    m_nameLabel->setToolTip(item->isFolder() ? item->displayPath() : item->getName());
    updateView();
}

void VolumeItemCellView::setIsSelected(bool selected)
{
    // An unchanged value skips the redraw, which would build the icon again.
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    updateView();
}

void VolumeItemCellView::setIsHovered(bool hovered)
{
    // Compared before the base class is told, because isHovered() reads the base's state and would
    // already match afterwards.
    const bool changed = hovered != isHovered();
    TableCellViewWithTracking::setIsHovered(hovered);
    if (changed)
        updateView();
}

void VolumeItemCellView::updateView()
{
    // This strong pointer also keeps the item alive through showIcon, which locks it again without
    // a check.
    const std::shared_ptr<TopLevelItem> item = m_item.lock();
    if (!item)
        return;
    const auto currentListener = listener();
    // With no listener the row counts as not busy.
    const bool busy = currentListener && currentListener->hasProcessingVolume();
    const bool hovered = isHovered();
    const QString path = item->displayPath();
    switch (item->scanningState()) {
    case TopLevelItemScanningState::notScanned:
        showIcon({});
        m_spinner->setAnimate(false);
        showActionButton(hovered && !busy, QStringLiteral("start_scan_btn"),
            toolTipWithPath(VolumesTableLocalizable::startScanningToolTip(), path));
        return;
    case TopLevelItemScanningState::scanning:
        // The spinner takes the icon's place during a scan. showIcon is not called here, so the
        // mark's name is cleared by hand to keep markName() true.
        m_iconImgView->clear();
        m_markName.clear();
        m_spinner->setAnimate(true);
        // The running walk is this row's, so stopping it is offered even while busy.
        showActionButton(hovered, QStringLiteral("stop_scan_btn"),
            toolTipWithPath(VolumesTableLocalizable::stopScanningToolTip(), path));
        return;
    case TopLevelItemScanningState::cancelled:
        showIcon(m_isSelected ? QStringLiteral("stop_scan_mark_selected") : QStringLiteral("stop_scan_mark"));
        m_spinner->setAnimate(false);
        showActionButton(hovered && !busy, QStringLiteral("rescan_btn"),
            toolTipWithPath(VolumesTableLocalizable::rescanToolTip(), path));
        return;
    case TopLevelItemScanningState::finished:
        showIcon(QStringLiteral("scanedMark"));
        m_spinner->setAnimate(false);
        showActionButton(hovered && !busy, QStringLiteral("rescan_btn"),
            toolTipWithPath(VolumesTableLocalizable::rescanToolTip(), path));
        return;
    }
    // Each case above returns, so only a value outside the enumeration gets here, and qFatal ends
    // the program.
    qFatal("VolumeItemCellView: invalid scanning state %lld", static_cast<long long>(item->scanningState()));
}

void VolumeItemCellView::showIcon(const QString& markName)
{
    // Needs a living item: it is dereferenced below without a check, so call this only while
    // holding the item, as updateView does.
    const std::shared_ptr<TopLevelItem> item = m_item.lock();
    m_markName = markName;
    const QIcon icon = VolumeRowIcons::icon(*item, m_isSelected);
    const QSize size(iconSide, iconSide);
    if (markName.isEmpty())
        m_iconImgView->setPixmap(icon.pixmap(size, devicePixelRatioF()));
    else
        m_iconImgView->setPixmap(VolumeListImages::marked(icon, markName, size, devicePixelRatioF()));
}

void VolumeItemCellView::showActionButton(bool shown, const QString& imageName, const QString& toolTip)
{
    m_actionBtn->setVisible(shown);
    // Forgetting the name makes actionImageName() report none and makes the next showing set the
    // icon again.
    if (!shown) {
        m_actionImageName.clear();
        return;
    }
    // The image is looked up only when it differs from the one shown, since updateView runs on
    // each hover or selection change.
    if (imageName != m_actionImageName) {
        m_actionImageName = imageName;
        m_actionBtn->setIcon(VolumeListImages::named(imageName));
    }
    m_actionBtn->setToolTip(toolTip);
}

void VolumeItemCellView::onActionButtonPressed()
{
    const std::shared_ptr<TopLevelItem> item = m_item.lock();
    const auto currentListener = listener();
    if (!item || !currentListener)
        return;
    // The state is read at the click, not taken from the image drawn, so the request fits what the
    // item is doing now.
    if (item->scanningState() == TopLevelItemScanningState::scanning)
        currentListener->stopScanItem(*item);
    else
        currentListener->startScanItem(*item);
}
