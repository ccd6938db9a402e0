#pragma once

class QWheelEvent;

// Keeps a wheel or touchpad gesture on one axis: decided at the start of the gesture (or
// for each event of a classic wheel), kept for the rest of it, momentum included. A column
// scrolls its rows only for gestures that are mainly vertical; the others, and those with
// equal deltas, go to the row of columns.
class GuidedScrollRule {
public:
    enum class Direction { vertical, horizontal };

    explicit GuidedScrollRule(Direction direction)
        : m_direction(direction)
    {
    }

    Direction direction() const { return m_direction; }
    // Yes when the event belongs to this direction's scroll view.
    bool matches(const QWheelEvent& event);
    bool currentScrollMatches() const { return m_currentScrollMatches; }

private:
    Direction m_direction;
    bool m_currentScrollMatches = false;
    bool m_undecided = true;
};
