/*
 * Listens to a selection source and writes its size and count into one capsule view. The
 * constructor prepares both counters, showWithSelectionInfoState attaches a source, and from then
 * on each change notification runs update, which rereads all the figures. The arrangement of the
 * counters is redone only when the source's mode changes. The presenter owns its source but tracks
 * the capsule with a QPointer, because a layout may take the capsule over and destroy it first.
 */
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"

#include "VLCommonCocoaControls/FilesSizeViewControllerLocalizable.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/SelectionInfo.h"

#include <QTextDocument>

#include <cmath>

namespace {

// Without a style the text is used plain; with one it is escaped first, so its characters are not
// read as markup.
AttributedString generate(const std::shared_ptr<AttributedStringGenerator>& style, const QString& text)
{
    if (!style)
        return AttributedString(text);
    return style->attributedString(style->escapedText(text));
}

} // namespace

std::shared_ptr<VLSelectionInfoPresenterImpl> VLSelectionInfoPresenterImpl::create(
    const VLSelectionInfoUIConfigurator& configurator)
{
    // make_shared cannot reach the private constructor. The object must be held by a shared_ptr,
    // because attaching a source calls shared_from_this.
    return std::shared_ptr<VLSelectionInfoPresenterImpl>(new VLSelectionInfoPresenterImpl(configurator));
}

VLSelectionInfoPresenterImpl::VLSelectionInfoPresenterImpl(const VLSelectionInfoUIConfigurator& configurator)
    : m_vc(new VLSelectionInfoViewController(configurator))
    , m_configurator(configurator)
{
    const VLSelectionInfoUILayoutConfigurator& layout = configurator.layoutConfigurator;
    m_sizePresenter.vc()->setMinWidth(layout.leftCounterMinWidth);
    m_countPresenter.vc()->setMinWidth(layout.rightCounterMinWidth);
    m_sizePresenter.vc()->setInfoDistance(layout.leftContainerInfoDistance);
    m_countPresenter.vc()->setInfoDistance(layout.rightContainerInfoDistance);
    const AttributedString state
        = generate(configurator.stateStyle, FilesSizeViewControllerLocalizable::selectedLabel());
    m_sizePresenter.setStateAttributedString(state);
    m_countPresenter.setStateAttributedString(state);
    // No source is attached yet, so this call just hides the capsule.
    update();
}

VLSelectionInfoPresenterImpl::~VLSelectionInfoPresenterImpl()
{
    // Removal goes by raw address, since weak pointers to this object have already expired once
    // its destructor runs.
    if (m_selectionInfo)
        m_selectionInfo->listeners().remove(this);
    // The figures live in the capsule; a capsule no layout took over is still ours.
    if (m_vc && !m_vc->parent())
        delete m_vc;
}

void VLSelectionInfoPresenterImpl::setMaxDisplayableCount(std::optional<std::int64_t> maximum)
{
    m_maxDisplayableCount = maximum;
    int widest = 0;
    if (maximum) {
        // Measures the widest text the limit allows: for a maximum of 99 that is the text for 100,
        // \">99\", in the style for numbers above 9. The width is rounded up, so 23.2 reserves 24.
        // Without a maximum the reserved width returns to 0.
        const auto& style = *maximum > 9 && m_configurator.alternativeValueStyle ? m_configurator.alternativeValueStyle
                                                                                 : m_configurator.valueStyle;
        const auto document = generate(style, countText(*maximum + 1, maximum)).toDocument();
        widest = int(std::ceil(document->idealWidth()));
    }
    m_countPresenter.vc()->sizeField()->setMinimumWidth(widest);
}

void VLSelectionInfoPresenterImpl::showWithSelectionInfoState(std::shared_ptr<SelectionInfo> source)
{
    // The old source is left first, so it can no longer trigger updates here. The new one gets a
    // weak pointer: the presenter already holds the source strongly, and a strong link back would
    // keep both alive forever. A null source is allowed and hides the capsule.
    if (m_selectionInfo)
        m_selectionInfo->listeners().remove(this);
    m_selectionInfo = std::move(source);
    if (m_selectionInfo)
        m_selectionInfo->listeners().add(std::weak_ptr<SelectionInfoListener>(shared_from_this()));
    update();
}

void VLSelectionInfoPresenterImpl::onSelectionInfoChanged()
{
    update();
}

void VLSelectionInfoPresenterImpl::setHideEmptyComponent(bool hide)
{
    m_hideEmptyComponent = hide;
    update();
}

QString VLSelectionInfoPresenterImpl::countText(std::int64_t count, std::optional<std::int64_t> maximum)
{
    // The maximum itself is still written out: with 99, a count of 99 gives \"99\" and 100 gives
    // \">99\".
    if (maximum && *maximum < count)
        return QLatin1Char('>') + QString::number(*maximum);
    return QString::number(count);
}

std::pair<QString, QString> VLSelectionInfoPresenterImpl::valueAndUnit(const QString& sizeText)
{
    // \"1.5 GB\" becomes \"1.5\" and \"GB\", while \"1 234 KB\" has three parts and stays whole as
    // the value with an empty unit.
    const QStringList parts = sizeText.split(QLatin1Char(' '));
    if (parts.size() == 2)
        return { parts[0], parts[1] };
    return { sizeText, QString() };
}

void VLSelectionInfoPresenterImpl::applyMode(SelectionInfoMode mode)
{
    m_currentMode = mode;
    m_vc->setSingleViewMode(mode != SelectionInfoMode::both);
    m_vc->rightBackground()->setVisible(mode == SelectionInfoMode::both);
    // Both containers are cleared before placing because the count view changes sides: it is on
    // the right beside the size, but on the left when shown alone.
    m_vc->placeInLeftContainer(nullptr);
    m_vc->placeInRightContainer(nullptr);
    switch (mode) {
    case SelectionInfoMode::both:
        m_vc->placeInLeftContainer(m_sizePresenter.vc());
        m_vc->placeInRightContainer(m_countPresenter.vc());
        break;
    case SelectionInfoMode::size:
        m_vc->placeInLeftContainer(m_sizePresenter.vc());
        break;
    case SelectionInfoMode::count:
        m_vc->placeInLeftContainer(m_countPresenter.vc());
        break;
    }
}

void VLSelectionInfoPresenterImpl::update()
{
    // The capsule may have been destroyed along with the layout that took it over.
    if (!m_vc)
        return;
    if (!m_selectionInfo) {
        m_vc->hide();
        return;
    }
    const std::int64_t count = m_selectionInfo->selectedCount();
    const std::int64_t size = m_selectionInfo->selectedSize();
    // Hidden only when both figures are zero, so a selection of empty files still shows its count.
    m_vc->setHidden(count == 0 && size == 0);

    const SelectionInfoMode mode = m_selectionInfo->mode();
    // The stored mode starts empty and differs from any real mode, so the first source always gets
    // its counters placed.
    if (m_currentMode != mode)
        applyMode(mode);

    // Without a converter the size and unit stay blank. Setting one does not refresh the view, so
    // set it before showing a source.
    const auto [value, unit] = valueAndUnit(m_sizeConverter ? m_sizeConverter(size) : QString());
    m_sizePresenter.setValueAttributedString(generate(m_configurator.valueStyle, value));
    m_sizePresenter.setMetrixAttributedString(generate(m_configurator.metrixStyle, unit));

    m_countPresenter.setMetrixAttributedString(
        generate(m_configurator.metrixStyle, m_selectionInfo->countMetrix()));
    // The style follows the real count, not the shortened text: 9 uses the normal style, 10 the
    // alternative one if there is one.
    const auto& countStyle = count > 9 && m_configurator.alternativeValueStyle
        ? m_configurator.alternativeValueStyle
        : m_configurator.valueStyle;
    m_countPresenter.setValueAttributedString(generate(countStyle, countText(count, m_maxDisplayableCount)));
}
