/*
 * Drives the opening and closing of the section. Every change of height, animated or not, goes
 * through setHeight, which resizes the expandable part and the section and then asks for a new
 * layout. The expanded flag changes as soon as a move begins, while the height follows step by
 * step.
 */
#include "VLCommonCocoaControls/DiskUsageSectionExpansion.h"

#include "VLCommonCocoaControls/AnimationGroup.h"
#include "VLCommonCocoaControls/DiskUsageDiagramViewController.h"
#include "VLCommonCocoaControls/DiskUsageOverallPage.h"
#include "VLCommonCocoaControls/DiskUsageSectionHeader.h"
#include "VLCommonCocoaControls/VLCustomDisclosureButton.h"

#include <QWidget>

#include <cmath>

DiskUsageSectionExpansion::DiskUsageSectionExpansion(QWidget* section, DiskUsageOverallPage& page,
    std::shared_ptr<DiskUsageSectionStateHandler> handler, std::function<void()> relayout)
    : m_section(section)
    , m_page(page)
    , m_handler(std::move(handler))
    , m_relayout(std::move(relayout))
{
}

void DiskUsageSectionExpansion::restore()
{
    const bool expanded = m_handler ? m_handler->isDiskUsageSectionExpanded() : true;
    m_expanded = expanded;
    setHeight(expanded ? expandedHeight : collapsedHeight);
    VLCustomDisclosureButton* disclosure = m_page.header()->disclosureButton();
    disclosure->setIsExpanded(expanded);
    // While the user is working the button its picture is left alone; otherwise it changes without
    // animation.
    if (!disclosure->isUserActionPerforming())
        disclosure->applyExpandedState(expanded, false);
    m_page.diagramVC()->setCursorChangingEnabled(expanded);
}

void DiskUsageSectionExpansion::setHeight(double height)
{
    // The exact height is kept and only the shown one is rounded: 68.5 shows as 69 and makes the
    // section 44 + 69 = 113 high.
    m_height = height;
    const int shown = static_cast<int>(std::lround(height));
    m_page.setExpandablePartHeight(shown);
    m_section->setFixedHeight(DiskUsageSectionHeader::fixedHeight + shown);
    if (m_relayout)
        m_relayout();
}

void DiskUsageSectionExpansion::animateTo(double target, double duration, std::function<void()> completion)
{
    // Starts from the present height, so turning back halfway causes no jump. The step callback
    // uses this object, which must outlive the animation.
    AnimationGroup::run(m_section, duration,
        { { m_height, target, [this](double value) { setHeight(value); } } }, std::move(completion), m_clock);
}

void DiskUsageSectionExpansion::expand()
{
    m_expanded = true;
    m_page.diagramVC()->setCursorChangingEnabled(false);
    animateTo(expandedHeight, expandDuration, [this] {
        // The flag is read when the animation ends, not when it starts.
        if (m_handler)
            m_handler->setIsDiskUsageSectionExpanded(m_expanded);
        m_page.diagramVC()->setCursorChangingEnabled(true);
    });
}

void DiskUsageSectionExpansion::collapse()
{
    m_expanded = false;
    m_page.diagramVC()->setCursorChangingEnabled(false);
    animateTo(collapsedHeight, expandDuration, [this] {
        if (m_handler)
            m_handler->setIsDiskUsageSectionExpanded(m_expanded);
    });
}

void DiskUsageSectionExpansion::openThen(std::function<void()> then)
{
    // The duration depends on the old flag, so it must be worked out before the flag is set.
    const double opening = m_expanded ? 0.0 : openBeforeSlideDuration;
    m_expanded = true;
    if (m_handler)
        m_handler->setIsDiskUsageSectionExpanded(true);
    animateTo(expandedHeight, opening, std::move(then));
}
