/*
 * Hides the rotating image at construction through QWidget's own `setVisible`, past any override.
 */
#include "Space_Atlas/scanning/VCGProgressIndicator.h"

VCGProgressIndicator::VCGProgressIndicator(QWidget* parent)
    : RotatingImageIndicator(QStringLiteral("circular_progress_image_1"), parent)
{
    QWidget::setVisible(false);
}
