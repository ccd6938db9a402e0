#pragma once

#include <QRectF>

#include <memory>
#include <vector>

class QWidget;

// A region of a view that asks for pointer events, and the conditions under which it
// reports them. Qt delivers enter, leave and move events to every widget; a kit view
// passes them on to its own handlers only while one of its installed areas asks for
// them and is active, so views keep the "only in the key window" behaviour.
class TrackingArea {
public:
    enum Option : unsigned {
        MouseEnteredAndExited = 0x01,
        MouseMoved = 0x02,
        ActiveInKeyWindow = 0x20,
        ActiveInActiveApp = 0x40,
        ActiveAlways = 0x80,
        InVisibleRect = 0x200,
    };

    TrackingArea(const QRectF& rect, unsigned options)
        : m_rect(rect)
        , m_options(options)
    {
    }

    QRectF rect() const { return m_rect; }
    unsigned options() const { return m_options; }

    // Whether the area reports events now, given the state of the owner's window.
    bool isActive(const QWidget* owner) const;

    // The areas installed on a view, in installation order. A view keeps its areas
    // until they are removed or the view goes.
    static void add(QWidget* view, const std::shared_ptr<TrackingArea>& area);
    static void remove(QWidget* view, const std::shared_ptr<TrackingArea>& area);
    static std::vector<std::shared_ptr<TrackingArea>> areas(const QWidget* view);
    static bool contains(const QWidget* view, const std::shared_ptr<TrackingArea>& area);

    // Whether some installed area of the view asks for the given events and is active now;
    // never while the view is hidden.
    static bool reports(const QWidget* view, Option events);

    bool operator==(const TrackingArea& other) const = default;

private:
    QRectF m_rect;
    unsigned m_options;
};
