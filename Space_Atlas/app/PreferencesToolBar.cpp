/*
 * Keeps a row of tab views in step with a list of items, a shared configurator and one selected
 * index. New items or a new configurator throw the views away and make them again, while the
 * selection, minimum width and layout settings carry over. A click on a view goes through
 * setSelectedIndex, the same path a caller uses.
 */
#include "Space_Atlas/app/PreferencesToolBar.h"

#include "Space_Atlas/app/PreferencesToolBarItemView.h"

#include <QHBoxLayout>

PreferencesToolBar::PreferencesToolBar(QWidget* parent)
    : BorderedView(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(10, 10, 10, 10);
    m_layout->setSpacing(10);
}

PreferencesToolBar::~PreferencesToolBar() = default;

void PreferencesToolBar::setItemConfigurator(
    std::shared_ptr<const PreferencesToolBarItemConfigurator> configurator)
{
    m_configurator = std::move(configurator);
    rebuild();
}

void PreferencesToolBar::setItems(std::vector<Item> items)
{
    m_items = std::move(items);
    rebuild();
}

void PreferencesToolBar::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void PreferencesToolBar::setItemsInsets(const QMargins& insets)
{
    m_layout->setContentsMargins(insets);
}

void PreferencesToolBar::setMinItemWidth(int width)
{
    m_minItemWidth = width;
    for (const auto& view : m_itemViews)
        if (view)
            view->setMinimumWidth(width);
}

void PreferencesToolBar::setSelectedIndex(std::optional<int> index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    Q_EMIT selectedIndexChanged(index);
    // Reads the member, not the argument: if a slot changed the selection during the signal, the
    // flags end up showing the newer value.
    for (std::size_t position = 0; position < m_itemViews.size(); ++position)
        if (m_itemViews[position])
            m_itemViews[position]->setSelected(m_selectedIndex == int(position));
}

void PreferencesToolBar::rebuild()
{
    for (const auto& view : m_itemViews)
        delete view.data();
    m_itemViews.clear();
    // Deleting the views already took their entries out of the layout; what is left are the
    // stretches, which takeAt hands over to be freed.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    // Without a configurator the bar stays empty, but the items are kept and get their views once
    // one is set.
    if (!m_configurator)
        return;
    m_layout->addStretch(1);
    for (std::size_t position = 0; position < m_items.size(); ++position) {
        auto* view = new PreferencesToolBarItemView(
            m_items[position].templateIcon, m_items[position].title, m_configurator, this);
        view->setMinimumWidth(m_minItemWidth);
        view->setSelected(m_selectedIndex == int(position));
        connect(view, &PreferencesToolBarItemView::clicked, this,
            [this, position] { setSelectedIndex(int(position)); });
        m_layout->addWidget(view);
        m_itemViews.emplace_back(view);
    }
    m_layout->addStretch(1);
}
