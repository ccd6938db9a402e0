/*
 * Keeps a coloured child widget behind the content and matches it to this widget's size. The child
 * is created on first show, and until then the colour is held here.
 */
#include "VLCommonCocoaControls/PopoverContentViewWithColoredBackground.h"

#include "VLCommonCocoaControls/PopoverBackgroundView.h"

PopoverContentViewWithColoredBackground::PopoverContentViewWithColoredBackground(QWidget* parent)
    : QWidget(parent)
{
}

void PopoverContentViewWithColoredBackground::setBackgroundColor(const QColor& color)
{
    // Stored even when the background exists, so a background built later starts with the latest
    // colour.
    m_backgroundColor = color;
    if (m_backgroundView)
        m_backgroundView->setBackgroundColor(color);
}

void PopoverContentViewWithColoredBackground::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows reuse the existing background instead of stacking another one.
    if (m_backgroundView)
        return;
    m_backgroundView = new PopoverBackgroundView(this);
    m_backgroundView->setGeometry(rect());
    m_backgroundView->setBackgroundColor(m_backgroundColor);
    // A new child starts on top of its siblings and would cover the content. It also needs an
    // explicit show(), as its parent is already visible.
    m_backgroundView->lower();
    m_backgroundView->show();
}

void PopoverContentViewWithColoredBackground::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_backgroundView)
        m_backgroundView->setGeometry(rect());
}

PopoverBackgroundView* PopoverContentViewWithColoredBackground::backgroundView() const
{
    return m_backgroundView;
}
