/*
 * Builds one category row and keeps its labels in step with a shared item. Size changes made
 * through the row end in refresh(), which rewrites the name, size and marker colour from the item
 * and the current style. Clicks travel the other way: the row and its disclosure button meet in
 * categoryViewClicked(), the size label goes to sizeLabelPressed(), and both hand the category's
 * raw value to the delegate if it is still alive. Item, delegate and style may be set in any
 * order.
 */
#include "VLCommonCocoaControls/DiskUsageCategoryVC.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ClickableHoverableTextfield.h"
#include "VLCommonCocoaControls/FormatByteCount.h"

#include <QHBoxLayout>

#include <limits>

namespace {

constexpr int categoryRowMarkerSide = 10;
const QString categoryRowNoSizeText = QStringLiteral("...");

} // namespace

DiskUsageCategoryVC::DiskUsageCategoryVC(QWidget* parent)
    : DiskUsageCategoryView(parent)
    , m_sizeLabel(new ClickableHoverableTextfield(this))
    , m_categoryNameLabel(new AttributedTextLabel(this))
    , m_disclosureButton(new HoverCustomButton(this))
    , m_coloredMarker(new ColoredView(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 6, 4);
    layout->setSpacing(8);
    m_coloredMarker->setFixedSize(categoryRowMarkerSide, categoryRowMarkerSide);
    m_disclosureButton->setFixedSize(16, 16);
    m_disclosureButton->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    m_disclosureButton->setAttribute(Qt::WA_TranslucentBackground);
    layout->addWidget(m_coloredMarker, 0, Qt::AlignVCenter);
    layout->addWidget(m_categoryNameLabel, 1, Qt::AlignVCenter);
    layout->addWidget(m_sizeLabel, 0, Qt::AlignVCenter);
    layout->addWidget(m_disclosureButton, 0, Qt::AlignVCenter);
    m_disclosureButton->awakeFromNib();
    connect(
        m_disclosureButton, &QAbstractButton::clicked, this, &DiskUsageCategoryVC::disclosureButtonPressed);
    // The child widgets have to exist by now, as this call shapes the marker and connects the size
    // label.
    awakeFromNib();
}

void DiskUsageCategoryVC::awakeFromNib()
{
    setCornerRadius(4.0);
    DiskUsageCategoryView::awakeFromNib();
    setTrackingEnabled(true);
    // The row is the delegate of its own base view, which is how a click on the panel reaches
    // categoryViewClicked().
    setDelegate(WeakReference<DiskUsageCategoryViewDelegate>(this));
    // The marker's radius is clamped to half its side: a circle.
    m_coloredMarker->setCornerRadius(std::numeric_limits<double>::infinity());
    refresh();
    m_sizeLabel->awakeFromNib();
    m_sizeLabel->setUseCursor(QCursor(Qt::PointingHandCursor));
    connect(m_sizeLabel, &ClickableHoverableTextfield::action, this, &DiskUsageCategoryVC::sizeLabelPressed);
}

void DiskUsageCategoryVC::setItem(std::shared_ptr<DiskUsageCategoryInfo> item)
{
    // The item is shared, not copied: sizes set through the row are written into the object its
    // other holders see. A size they change themselves shows only at the next refresh.
    m_item = std::move(item);
    refresh();
}

std::shared_ptr<DiskUsageCategoryDelegate> DiskUsageCategoryVC::categoryDelegate() const
{
    // The returned strong reference keeps the delegate alive while a caller uses it; null means
    // none was set or it is gone.
    return m_categoryDelegate ? m_categoryDelegate->lock() : nullptr;
}

void DiskUsageCategoryVC::setCategoryDelegate(
    std::optional<WeakReference<DiskUsageCategoryDelegate>> delegate)
{
    m_categoryDelegate = std::move(delegate);
}

void DiskUsageCategoryVC::refresh()
{
    updateNameLabel();
    updateSizeLabel();
    // Without a category the marker keeps its last colour, just as the name label keeps its last
    // text.
    if (m_item && m_item->type())
        m_coloredMarker->setBackgroundColor(DiskUsageCategory::categoryColor(*m_item->type()));
}

void DiskUsageCategoryVC::resetSize()
{
    // An absent size stands for a search in progress, so the refresh shows the dots and disables
    // the size label.
    if (m_item)
        m_item->setSize(std::nullopt);
    refresh();
}

void DiskUsageCategoryVC::updateSizeWithNewSize(qint64 size)
{
    if (m_item)
        m_item->setSize(size);
    refresh();
}

void DiskUsageCategoryVC::updateNameLabel()
{
    if (!m_item || !m_item->type())
        return;
    const QString name = DiskUsageCategory::categoryName(*m_item->type());
    // The name is shown even without a style, as plain text.
    if (!m_styleConfigurator || !m_styleConfigurator->nameLabelStyle)
        m_categoryNameLabel->setAttributedStringValue(AttributedString(name));
    else
        m_categoryNameLabel->setAttributedStringValue(
            m_styleConfigurator->nameLabelStyle->attributedString(name));
}

void DiskUsageCategoryVC::updateSizeLabel()
{
    // This tests whether a size is present, not its value: a size of 0 counts as known and is
    // formatted like any other.
    const bool known = m_item && m_item->size();
    const QString text = known ? formatByteCount(*m_item->size()) : categoryRowNoSizeText;
    // Without a style for the present hover state the size label keeps its old text, so a new size
    // first appears once a style has been applied.
    if (const auto style = currentSizeLabelStyle())
        m_sizeLabel->setAttributedStringValue(style->attributedString(text));
    // Both switches follow the same flag: while the size is unknown, a press sends no action, so
    // no second search can start from here, and entering the label does not change its look.
    m_sizeLabel->setDisabled(!known);
    m_sizeLabel->setTrackingEnabled(known);
    m_sizeLabel->updateGeometry();
}

std::shared_ptr<AttributedStringGenerator> DiskUsageCategoryVC::currentSizeLabelStyle() const
{
    return m_sizeLabel->hovered() ? m_sizeLabel->hoveredStyle() : m_sizeLabel->mainStyle();
}

void DiskUsageCategoryVC::sizeLabelPressed()
{
    // The size is cleared and the dots are shown before the delegate is asked. In the reverse
    // order, a size reported during the call would be wiped out again.
    if (m_item)
        m_item->setSize(std::nullopt);
    refresh();
    if (m_item && m_item->type())
        if (const auto target = categoryDelegate())
            target->rescanCategory(DiskUsageCategory::rawValue(*m_item->type()));
}

void DiskUsageCategoryVC::categoryViewClicked()
{
    if (m_item && m_item->type())
        if (const auto target = categoryDelegate())
            target->showView(DiskUsageCategory::rawValue(*m_item->type()));
}

void DiskUsageCategoryVC::disclosureButtonPressed()
{
    categoryViewClicked();
}

void DiskUsageCategoryVC::setStyleConfigurator(std::optional<UIConfigurator> configurator)
{
    m_styleConfigurator = std::move(configurator);
    applyStyleConfigurator();
}

void DiskUsageCategoryVC::applyStyleConfigurator()
{
    // Removing the style leaves the look already applied in place; only the name turns to plain
    // text, at its next update.
    if (!m_styleConfigurator)
        return;
    setCornerRadius(m_styleConfigurator->cornerRadius);
    setNormalStateConfigurator(m_styleConfigurator->normalStateConf);
    setHoverStateConfigurator(m_styleConfigurator->hoverStateConf);
    setClickStateConfigurator(m_styleConfigurator->clickStateConf);
    m_sizeLabel->setMainStyle(m_styleConfigurator->sizeLabelMainStyle);
    m_sizeLabel->setHoveredStyle(m_styleConfigurator->sizeLabelHoverStyle);
    m_disclosureButton->setImagesSet(m_styleConfigurator->disclosureButtonImgSet);
    // This comes last because both labels are rebuilt with the styles just stored; run earlier,
    // the size would still be drawn with the previous ones.
    refresh();
}
