#include "Space_Atlas/browser/GuidedScrollRule.h"

#include <QWheelEvent>

#include <cstdlib>

bool GuidedScrollRule::matches(const QWheelEvent& event)
{
    const Qt::ScrollPhase phase = event.phase();
    if (phase == Qt::ScrollBegin || phase == Qt::NoScrollPhase)
        m_undecided = true;
    // A touchpad's gesture often begins with an event without deltas: the first event that
    // has some decides.
    const QPoint delta = event.pixelDelta().isNull() ? event.angleDelta() : event.pixelDelta();
    if (m_undecided && !delta.isNull()) {
        const int horizontal = std::abs(delta.x());
        const int vertical = std::abs(delta.y());
        m_currentScrollMatches
            = m_direction == Direction::vertical ? horizontal < vertical : vertical < horizontal;
        m_undecided = false;
    }
    return m_currentScrollMatches;
}
