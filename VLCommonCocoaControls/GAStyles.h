#pragma once

#include <QColor>

// The fixed palette of the grant-access help picture.
namespace GAStyles {

QColor textColor();
QColor stepShadowColor();
QColor ringStartColor();
QColor ringEndColor();
QColor tabsBackgroundColor();
QColor selectedTabColor();
QColor appsPanelBackgroundColor();
QColor appsPanelBorderColor();
QColor lightBackgroundColor();
QColor darkBackgroundColor();
QColor sectionsBackgroundColor();
QColor selectedSectionColor();
QColor selectedSectionTextColor();
QColor firstStepTitleColor();
QColor secondStepTitleColor();
QColor thirdStepTitleColor();
QColor thirdStepBackgroundColor();

} // namespace GAStyles

class QFont;
class QPaintDevice;

namespace GAStyles {

// The regular system font at `points` of the picture's design (one point one pixel), on
// `device`.
QFont systemFont(double points, const QPaintDevice* device);

} // namespace GAStyles
