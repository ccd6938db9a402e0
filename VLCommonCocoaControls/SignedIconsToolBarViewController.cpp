/*
 * Builds a tab controller for each item, places their views in a row and keeps at most one tab
 * selected. Settings are stored first and applied to the view if it exists, or when view() creates
 * it. A selection, by code or by click, is stored, then told to the delegate, then shown on the
 * tabs. Geometry goes through layoutStack(), which runs after setting changes, when the bar is
 * resized and when the row asks for a new layout; it ends with a check that may switch crowded
 * tabs to proportional widths.
 */
#include "VLCommonCocoaControls/SignedIconsToolBarViewController.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"

#include <QEvent>

namespace {
// Extra width counted for each tab beyond its title and side margins.
constexpr qreal titleAllowance = 12.0;
}

std::unique_ptr<SignedIconsToolBarViewController> SignedIconsToolBarViewController::newFromNib()
{
    return std::make_unique<SignedIconsToolBarViewController>();
}

SignedIconsToolBarViewController::SignedIconsToolBarViewController(QObject* parent)
    : QObject(parent)
{
}

SignedIconsToolBarViewController::~SignedIconsToolBarViewController()
{
    // The tabs go first, each deleting its own view, while the bar's view still stands.
    m_controllers.clear();
    delete m_view;
}

BorderedView* SignedIconsToolBarViewController::view()
{
    if (!m_view) {
        m_view = new BorderedView();
        m_stackView = new QWidget(m_view);
        m_stackLayout = new QHBoxLayout(m_stackView);
        m_stackLayout->setContentsMargins(0, 0, 0, 0);
        // The bar places the stack; crowded items may be narrower than they would like.
        m_stackLayout->setSizeConstraint(QLayout::SetNoConstraint);
        m_view->installEventFilter(this);
        m_stackView->installEventFilter(this);
        // Must come last: it uses the stack and its layout, and rebuild() does nothing without
        // m_view.
        viewDidLoad();
    }
    return m_view;
}

void SignedIconsToolBarViewController::viewDidLoad()
{
    m_view->setFillColor(m_fillColor);
    m_view->setBorderColor(m_borderColor);
    m_view->setBorderWidth(m_borderWidth);
    m_view->setCornerRadius(m_cornerRadius);
    applyInsets();
    m_stackLayout->setSpacing(m_spacing);
    rebuild();
}

std::shared_ptr<SignedIconsToolBarDelegate> SignedIconsToolBarViewController::delegate() const
{
    return m_delegate ? m_delegate->lock() : nullptr;
}

void SignedIconsToolBarViewController::setSelectedIndex(std::optional<int> index)
{
    if (index == m_selectedIndex)
        return;
    // Stored before the delegate is called, so a delegate that reads selectedIndex() sees the new
    // value.
    m_selectedIndex = index;
    if (const auto d = delegate())
        d->signedIconsToolBarDidChangeSelectedIndex(*this, index);
    updateSelection(index);
}

void SignedIconsToolBarViewController::shouldSelect(SignedIconsToolBarItemViewController& item)
{
    bool isNumber = false;
    // The identifier is the tab's position as text, written by rebuild(): "2" selects the third
    // tab.
    const int index = item.identifier().toInt(&isNumber, 10);
    if (item.identifier().isEmpty() || !isNumber)
        return;
    const std::optional<int> previous = m_selectedIndex;
    m_selectedIndex = index;
    // A click on the tab already selected tells the delegate nothing.
    if (previous && *previous == index)
        return;
    if (const auto d = delegate())
        d->signedIconsToolBarDidChangeSelectedIndex(*this, index);
    updateSelection(index);
}

void SignedIconsToolBarViewController::updateSelection(std::optional<int> index)
{
    // Sets every tab, so the old one is cleared in the same pass. No index, or one beyond the last
    // tab, leaves all tabs unselected.
    for (size_t i = 0; i < m_controllers.size(); ++i)
        m_controllers[i].controller->setIsSelected(index && *index == static_cast<int>(i));
}

void SignedIconsToolBarViewController::setItems(std::vector<SignedIconsToolBarItem> items)
{
    m_items = std::move(items);
    rebuild();
}

void SignedIconsToolBarViewController::setItemConfigurator(
    std::shared_ptr<const SignedIconsToolBarItemStateConfigurator> configurator)
{
    m_itemConfigurator = std::move(configurator);
    for (const ItemEntry& entry : m_controllers)
        entry.controller->setConfigurator(m_itemConfigurator);
}

void SignedIconsToolBarViewController::setMinItemWidth(int width)
{
    m_minItemWidth = width;
    // Tabs already built are changed in place; later ones get the stored width in rebuild().
    for (ItemEntry& entry : m_controllers) {
        entry.minWidth = width;
        entry.controller->view()->setMinimumWidth(width);
    }
    layoutStack();
}

void SignedIconsToolBarViewController::setSpacing(int spacing)
{
    m_spacing = spacing;
    if (m_stackLayout)
        m_stackLayout->setSpacing(spacing);
    layoutStack();
}

void SignedIconsToolBarViewController::setItemsInsets(const QMargins& insets)
{
    m_itemsInsets = insets;
    applyInsets();
}

void SignedIconsToolBarViewController::setDistribution(SignedIconsToolBarDistribution distribution)
{
    m_distribution = distribution;
    layoutStack();
}

void SignedIconsToolBarViewController::setFillColor(const QColor& color)
{
    m_fillColor = color;
    // Asking for view() builds the bar if needed, so this setter and the three after it load the
    // view. The member is set first because viewDidLoad() reads it.
    view()->setFillColor(color);
}

void SignedIconsToolBarViewController::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    view()->setBorderColor(color);
}

void SignedIconsToolBarViewController::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    view()->setBorderWidth(width);
}

void SignedIconsToolBarViewController::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    view()->setCornerRadius(radius);
}

void SignedIconsToolBarViewController::applyInsets()
{
    // The right inset is kept but the stack is placed by its left one (and centred).
    layoutStack();
}

void SignedIconsToolBarViewController::rebuild()
{
    // Before the view exists the items are only kept; viewDidLoad() calls this again.
    if (!m_view)
        return;
    for (ItemEntry& entry : m_controllers)
        m_stackLayout->removeWidget(entry.controller->view());
    std::vector<ItemEntry> controllers;
    for (size_t i = 0; i < m_items.size(); ++i) {
        auto controller = std::make_unique<SignedIconsToolBarItemViewController>();
        // Configurator, item and selection are set before view() is called, so the tab renders
        // once, already in its right state.
        if (m_itemConfigurator)
            controller->setConfigurator(m_itemConfigurator);
        controller->setItem(m_items[i]);
        controller->setDelegate(this);
        // The selected index outlives a change of items, so the new tab at that position comes up
        // selected.
        controller->setIsSelected(m_selectedIndex && *m_selectedIndex == static_cast<int>(i));
        controller->setIdentifier(QString::number(i));
        VLEventAnnouncerView* itemView = controller->view();
        itemView->setMinimumWidth(m_minItemWidth);
        m_stackLayout->addWidget(itemView);
        controllers.push_back(ItemEntry { std::move(controller), m_minItemWidth });
    }
    // Replacing the list destroys the old controllers and with them their views, which were taken
    // out of the layout above.
    m_controllers = std::move(controllers);
    layoutStack();
}

bool SignedIconsToolBarViewController::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a view being destroyed is no longer of its class.
    if ((event->type() == QEvent::Resize && watched == m_view)
        || (event->type() == QEvent::LayoutRequest && watched == m_stackView))
        layoutStack();
    return QObject::eventFilter(watched, event);
}

void SignedIconsToolBarViewController::layoutStack()
{
    // Placing the stack can send events that lead back here through eventFilter(); the flag stops
    // that recursion.
    if (!m_view || m_layingOut)
        return;
    m_layingOut = true;
    // Drops cached sizes, so the size hint read below reflects the current titles, margins and
    // spacing.
    m_stackLayout->invalidate();
    for (size_t i = 0; i < m_controllers.size(); ++i)
        m_stackLayout->setStretch(static_cast<int>(i),
            m_fillsProportionally ? qRound(naturalWidth(*m_controllers[i].controller)) : 0);
    const int margin = m_itemsInsets.left();
    const int available = std::max(0, m_view->width() - 2 * margin);
    const int natural = m_stackLayout->sizeHint().width();
    const int height = std::max(0, m_view->height() - m_itemsInsets.top() - m_itemsInsets.bottom());
    if (m_distribution == SignedIconsToolBarDistribution::fill) {
        m_stackView->setGeometry(margin, m_itemsInsets.top(), available, height);
    } else {
        // With a bar of 400 and a left inset of 10, 380 is available. Three tabs of 112 with gaps
        // of 10 need 356 and start at 22; four need 478, are cut to 380 and start at 10.
        const int width = std::min(natural, available);
        m_stackView->setGeometry((m_view->width() - width) / 2, m_itemsInsets.top(), width, height);
    }
    // Cleared before the crowding check, because that check may need to lay out once more.
    m_layingOut = false;
    checkCrowding();
}

// The icon's width isn't counted, and a tab whose view isn't built counts only the allowance.
qreal SignedIconsToolBarViewController::naturalWidth(const SignedIconsToolBarItemViewController& item)
{
    const QMargins margins = item.contentMargins();
    const qreal title = item.titleLabel()
        ? AttributedTextDrawing::size(item.titleLabel()->attributedStringValue()).width()
        : 0;
    return title + margins.left() + margins.right() + titleAllowance;
}

void SignedIconsToolBarViewController::checkCrowding()
{
    if (!m_stackView || !m_stackView->parentWidget())
        return;
    if (m_distribution == SignedIconsToolBarDistribution::fill || m_fillsProportionally)
        return;
    const int stackWidth = m_stackView->width();
    const int barWidth = m_stackView->parentWidget()->width();
    // Goes on only when the stack fills all the room between the margins, as in 400 = 380 + 2 *
    // 10. A narrower stack still has space to spare, so its tabs fit.
    if (barWidth != stackWidth + 2 * m_itemsInsets.left())
        return;
    qreal needed = 0;
    for (const ItemEntry& entry : m_controllers)
        needed += naturalWidth(*entry.controller);
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (!m_controllers.empty())
        needed += m_spacing * static_cast<qreal>(m_controllers.size() - 1);
    // Three tabs of natural width 130 with gaps of 10 need 410; in a stack of 380 they switch to
    // proportional widths.
    if (stackWidth < needed) {
        // Set before the new layout, so that the check at its end returns early instead of
        // repeating. Nothing resets it, even if the bar grows wider or gets fewer items.
        m_fillsProportionally = true;
        layoutStack();
    }
}
