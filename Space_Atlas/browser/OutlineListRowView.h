#pragma once

#include <QRectF>

class QPainter;

// The look of one row of a browser column, painted under its cell: a faint background on
// every other row, the selection shape, a one-point separator at the bottom, and the whole
// row dimmed when its column is not available.
class OutlineListRowView {
public:
    enum class Mode { common, disabled, focused };

    static constexpr double disabledOpacity = 0.44;

    bool shouldDrawBackground() const { return m_shouldDrawBackground; }
    void setShouldDrawBackground(bool draw) { m_shouldDrawBackground = draw; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    double alphaValue() const { return m_alphaValue; }

    // Each draws over the row's bounds; the background and the rounded selection stop one
    // point above the bottom edge, which is the separator's. The painter's opacity is the
    // caller's; alphaValue() is applied on top of it.
    void drawBackground(QPainter& painter, const QRectF& bounds) const;
    // For selected rows only; `emphasized`: the list has the keyboard focus.
    void drawSelection(QPainter& painter, const QRectF& bounds, bool emphasized) const;
    void drawSeparator(QPainter& painter, const QRectF& bounds) const;

private:
    bool m_shouldDrawBackground = false;
    Mode m_mode = Mode::common;
    double m_alphaValue = 1.0;
};
