/*
 * Stores a view's tracking areas in a child object and decides whether a pointer event should be
 * reported now. add and remove edit the list and then recompute the view's mouse tracking from
 * what is installed. reports combines the stored options with the view's visibility and with
 * isActive, which is evaluated at each call because window and application state can change
 * between events.
 */
#include "VLCocoaPackage/TrackingArea.h"

#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <algorithm>

namespace {

// Holds a view's areas as a child object, so they go with the view.
class TrackingAreaHolder : public QObject {
public:
    explicit TrackingAreaHolder(QWidget* view)
        : QObject(view)
    {
        setObjectName(holderName());
    }
    static QString holderName() { return QStringLiteral("VLTrackingAreas"); }
    std::vector<std::shared_ptr<TrackingArea>> areas;
};

TrackingAreaHolder* holder(const QWidget* view)
{
    if (!view)
        return nullptr;
    for (QObject* child : view->children()) {
        if (child->objectName() == TrackingAreaHolder::holderName())
            return static_cast<TrackingAreaHolder*>(child);
    }
    return nullptr;
}

// Qt sends pointer moves without a pressed button only to widgets that track the mouse.
void updateMouseTracking(QWidget* view)
{
    const auto installed = TrackingArea::areas(view);
    // The flag is computed afresh from the installed areas, so it also replaces a value set
    // directly on the view.
    view->setMouseTracking(std::any_of(installed.begin(), installed.end(),
        [](const auto& area) { return (area->options() & TrackingArea::MouseMoved) != 0; }));
}

} // namespace

bool TrackingArea::isActive(const QWidget* owner) const
{
    // Tested before the owner, so such an area is active even without one. If both narrower
    // options are set, the key-window test decides alone.
    if (m_options & ActiveAlways)
        return true;
    if (!owner)
        return false;
    if (m_options & ActiveInKeyWindow)
        return owner->isActiveWindow();
    if (m_options & ActiveInActiveApp)
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    return false;
}

void TrackingArea::add(QWidget* view, const std::shared_ptr<TrackingArea>& area)
{
    if (!view || !area || contains(view, area))
        return;
    TrackingAreaHolder* areas = holder(view);
    if (!areas)
        areas = new TrackingAreaHolder(view);
    areas->areas.push_back(area);
    updateMouseTracking(view);
}

void TrackingArea::remove(QWidget* view, const std::shared_ptr<TrackingArea>& area)
{
    TrackingAreaHolder* areas = holder(view);
    if (!areas)
        return;
    // Compares pointers, not contents: a separate area with equal rect and options stays
    // installed.
    std::erase(areas->areas, area);
    updateMouseTracking(view);
}

std::vector<std::shared_ptr<TrackingArea>> TrackingArea::areas(const QWidget* view)
{
    const TrackingAreaHolder* areas = holder(view);
    return areas ? areas->areas : std::vector<std::shared_ptr<TrackingArea>> {};
}

bool TrackingArea::contains(const QWidget* view, const std::shared_ptr<TrackingArea>& area)
{
    const TrackingAreaHolder* areas = holder(view);
    return areas && std::find(areas->areas.begin(), areas->areas.end(), area) != areas->areas.end();
}

bool TrackingArea::reports(const QWidget* view, Option events)
{
    // A hidden view's areas are inactive; Qt's leave event on hiding a view is not a
    // pointer movement.
    const TrackingAreaHolder* areas = holder(view);
    // A holder is found only for a non-null view, so testing it first protects the isVisible()
    // call.
    if (!areas || !view->isVisible())
        return false;
    // One and the same area must ask for the event and be active; an inactive area asking for
    // moves and an active one asking for enter events do not add up. One matching bit in `events`
    // is enough.
    return std::any_of(areas->areas.begin(), areas->areas.end(),
        [&](const auto& area) { return (area->options() & events) != 0 && area->isActive(view); });
}
