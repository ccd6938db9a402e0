/*
 * Builds a row of two rounded backgrounds with a thin separator between them, and lets callers
 * swap the widget shown in each half. The constructor reads the configurator once to make the
 * halves. Later calls only forward a figure to its half, which holds one figure at a time and
 * paints its background behind it.
 */
#include "VLCommonCocoaControls/VLSelectionInfoViewController.h"

#include "VLCommonCocoaControls/MultiStrokeLayer.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// One half of the capsule: paints its rounded background and lays out one figure.
class CapsuleBackground : public QWidget {
public:
    CapsuleBackground(const VLSelectionInfoUIConfigurator& configurator, double minWidth,
        double trailingDistance, QWidget* parent)
        : QWidget(parent)
        , m_layout(new QHBoxLayout(this))
    {
        m_stroke.fillColor = configurator.fillColor;
        m_stroke.lineWidth = configurator.borderWidth;
        m_stroke.cornerRadius = configurator.cornerRadius;
        m_stroke.strokeColors = configurator.strokeColors;
        setMinimumWidth(qRound(minWidth));
        // The distance is applied on both sides, so a value of 11 leaves the figure 22 less than
        // the half's width.
        m_layout->setContentsMargins(qRound(trailingDistance), 0, qRound(trailingDistance), 0);
        m_layout->setSpacing(0);
    }

    void place(QWidget* figure)
    {
        // The layout gives up its item but not the widget: the item is deleted here, while the
        // former figure is only hidden and stays a child of this half, so pointers to it remain
        // valid.
        while (QLayoutItem* item = m_layout->takeAt(0)) {
            if (QWidget* widget = item->widget())
                widget->hide();
            delete item;
        }
        if (!figure)
            return;
        figure->setParent(this);
        m_layout->addWidget(figure);
        // Changing the parent hides a widget, and the loop above hides a figure that is placed
        // again, so it has to be shown explicitly.
        figure->show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_stroke.paint(painter, QRectF(rect()));
    }

private:
    MultiStrokeLayer m_stroke;
    QHBoxLayout* m_layout;
};

} // namespace

VLSelectionInfoViewController::VLSelectionInfoViewController(
    const VLSelectionInfoUIConfigurator& configurator, QWidget* parent)
    : QWidget(parent)
    , m_configurator(configurator)
{
    const VLSelectionInfoUILayoutConfigurator& layout = configurator.layoutConfigurator;
    m_leftBackground = new CapsuleBackground(
        configurator, layout.leftContainerMinWidth, layout.leftCounterTrailingDistance, this);
    m_rightBackground = new CapsuleBackground(
        configurator, layout.rightContainerMinWidth, layout.rightCounterTrailingDistance, this);
    m_separator = new QWidget(this);
    m_separator->setFixedWidth(1);
    // A box layout gives a hidden widget no room. By default the halves then stand 12 apart,
    // against 12 + 1 + 12 = 25 with the separator.
    m_separator->hide();
    if (const auto& separator = configurator.separatorConfigurator) {
        m_separator->setAutoFillBackground(true);
        QPalette palette = m_separator->palette();
        palette.setColor(QPalette::Window, separator->color);
        m_separator->setPalette(palette);
        m_separator->setContentsMargins(
            qRound(separator->leadingDistance), qRound(separator->topDistance), 0, 0);
        m_separator->show();
    }
    auto* stack = new QHBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(qRound(layout.distanceBetweenViews));
    stack->addWidget(m_leftBackground);
    stack->addWidget(m_separator);
    stack->addWidget(m_rightBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A radius of 14 gives 2 * 14 + 20 = 48: the corners take 28 and leave 20 of straight side.
    setFixedHeight(qRound(2 * configurator.cornerRadius + 20));
}

void VLSelectionInfoViewController::placeInLeftContainer(QWidget* figure)
{
    // The cast holds because the constructor stores nothing but a CapsuleBackground in this
    // pointer.
    static_cast<CapsuleBackground*>(m_leftBackground)->place(figure);
}

void VLSelectionInfoViewController::placeInRightContainer(QWidget* figure)
{
    static_cast<CapsuleBackground*>(m_rightBackground)->place(figure);
}
