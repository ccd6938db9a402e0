/*
 * Lays out a large value with its unit and state word stacked beside it, packed to the left by a
 * trailing stretch. The labels start without text and are filled by callers through the accessors.
 */
#include "VLCommonCocoaControls/VLFilesSizeViewController.h"

#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A label that keeps its one line: the figure never wraps its words.
AttributedTextLabel* makeLabel(QWidget* parent)
{
    auto* label = new AttributedTextLabel(parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

} // namespace

VLFilesSizeViewController::VLFilesSizeViewController(QWidget* parent)
    : QWidget(parent)
    , m_sizeField(makeLabel(this))
    , m_sizeMetrixField(makeLabel(this))
    , m_stateField(makeLabel(this))
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);
    m_layout->addWidget(m_sizeField, 0, Qt::AlignVCenter);
    // Unit above the state word, beside the value.
    auto* words = new QVBoxLayout;
    words->setContentsMargins(0, 0, 0, 0);
    words->setSpacing(0);
    words->addStretch();
    words->addWidget(m_sizeMetrixField);
    words->addWidget(m_stateField);
    words->addStretch();
    m_layout->addLayout(words);
    m_layout->addStretch();
}

void VLFilesSizeViewController::setMinWidth(double width)
{
    setMinimumWidth(qRound(width));
}

void VLFilesSizeViewController::setInfoDistance(double distance)
{
    // Unit and state word share one column, so this single spacing moves both away from the value.
    // Fractions are rounded to whole pixels: 7.6 gives 8.
    m_layout->setSpacing(qRound(distance));
}
