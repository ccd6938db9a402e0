/*
 * Fixes the image name that RotatingImageIndicator gets and adds nothing else.
 */
#include "Space_Atlas/scan/views/QBProgressIndicator.h"

QBProgressIndicator::QBProgressIndicator(QWidget* parent)
    : RotatingImageIndicator(QStringLiteral("circular_progress_image"), parent)
{
}
