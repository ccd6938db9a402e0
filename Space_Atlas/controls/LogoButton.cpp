/*
 * Chooses its images and cursor in awakeFromNib(), after the base class's step, not in the
 * constructor.
 */
#include "Space_Atlas/controls/LogoButton.h"

LogoButton::LogoButton(QWidget* parent)
    : HoverCustomButton(parent)
{
}

void LogoButton::awakeFromNib()
{
    HoverCustomButton::awakeFromNib();
    setImagesWithBaseName(QStringLiteral("logo"));
    setUseCursor(QCursor(Qt::PointingHandCursor));
}
