#include "Space_Atlas/diagram/RadialFreeSpaceToggle.h"

#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialHint.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

RadialFreeSpaceToggle::RadialFreeSpaceToggle(RadialController& controller)
    : m_controller(controller)
{
}

RadialFreeSpaceToggle::~RadialFreeSpaceToggle() = default;

void RadialFreeSpaceToggle::setDrawFreeSector()
{
    RadialScene& scene = m_controller.scene();
    VolumeFolderProtocol* root = scene.root();
    if (!root)
        return;
    scene.setDrawFreeSector(!scene.drawFreeSector());
    root->setUseFreeSector(scene.drawFreeSector());
    m_controller.selection().cleanSector();
    m_controller.selection().recalcSelItemsParameters();
    m_controller.hint().hide();
    m_controller.releaseRDAnimation();
    QPointer<RadialController> controller(&m_controller);
    m_animation = std::make_unique<RDAnimation>(
        [controller](double value) {
            if (controller)
                controller->freeSpace().updateFreeSectorAnimationValue(value);
        },
        [controller] {
            if (controller)
                controller->freeSpace().stopFreeSectorAnimation();
        });
    m_animation->start();
}

bool RadialFreeSpaceToggle::isAnimating() const
{
    return m_animation && m_animation->isAnimating();
}

void RadialFreeSpaceToggle::updateFreeSectorAnimationValue(double value)
{
    RadialScene& scene = m_controller.scene();
    VolumeFolderProtocol* root = scene.root();
    if (!root)
        return;
    const double p = std::clamp(std::isfinite(value) ? value : 1.0, 0.0, 1.0);
    // The occupied share of the volume; an unknown capacity or an empty volume keeps the
    // full turn rather than dividing by zero.
    double f = root->getFullRatio();
    if (!std::isfinite(f) || !(f > 0.0))
        f = 1.0;
    f = std::min(f, 1.0);
    scene.setOccupiedShare(scene.drawFreeSector() ? f + (1.0 - p) * (1.0 - f) : f + (1.0 - f) * p);
    m_controller.pointer().refreshPointerAtCursor();
    m_controller.setNeedsDisplayRadialViewandSelection();
}

void RadialFreeSpaceToggle::stopFreeSectorAnimation()
{
    if (VolumeFolderProtocol* root = m_controller.rootItem())
        root->setUseFreeSector(m_controller.scene().drawFreeSector());
    m_controller.ReinitRootParams();
    m_controller.pointer().refreshPointerAtCursor();
    m_controller.setNeedsDisplayRadialViewandSelection();
    // The animation ends inside its own stop callback: it goes once that has returned.
    if (m_animation)
        m_animation.release()->deleteLater();
}

void RadialFreeSpaceToggle::drop()
{
    m_animation.reset();
}
