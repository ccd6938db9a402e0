/*
 * Gives the base class the image that it turns.
 */
#include "Space_Atlas/scanning/QBProgressIndicator.h"

QBProgressIndicator::QBProgressIndicator(QWidget* parent)
    : RotatingImageIndicator(QStringLiteral("circular_progress_image"), parent)
{
}
