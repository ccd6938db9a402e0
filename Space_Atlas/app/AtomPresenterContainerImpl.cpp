/*
 * Puts a presenter's view into the container, either at once or through a slide run by
 * ViewFrameSlide. A finished change leaves the old view taken out and the new one recorded in
 * m_currentVisibleView; a slide records it only at its end, so until then the old view still
 * counts as current. The event filter resizes the recorded view with the container.
 */
#include "Space_Atlas/app/AtomPresenterContainerImpl.h"

#include "Space_Atlas/app/AtomPresenter.h"
#include "Space_Atlas/app/ViewFrameSlide.h"
#include "foundation/Scheduler.h"

#include <QEvent>

AtomPresenterContainerImpl::AtomPresenterContainerImpl(QWidget* container)
    : AtomPresenterContainerImpl(container, Scheduler::mainQueue())
{
}

AtomPresenterContainerImpl::AtomPresenterContainerImpl(QWidget* container, Scheduler& scheduler)
    : QObject(container)
    , m_scheduler(scheduler)
    , m_container(container)
{
    if (m_container)
        m_container->installEventFilter(this);
}

void AtomPresenterContainerImpl::takeOut(QWidget* view)
{
    if (!view)
        return;
    view->hide();
    view->setParent(nullptr);
}

void AtomPresenterContainerImpl::slide(QWidget* view, const QRect& to, std::function<void()> done)
{
    // The callbacks passed in may use this object, so a slide that outlives it must not run them.
    const QPointer<AtomPresenterContainerImpl> guard = this;
    ViewFrameSlide::start(m_scheduler, view, to, slideMilliseconds, [guard, done = std::move(done)] {
        if (guard)
            done();
    });
}

void AtomPresenterContainerImpl::showPresenter(AtomPresenter& presenter)
{
    QWidget* view = presenter.view();
    if (!view || !m_container)
        return;
    // Being current is not enough: removePresenter takes a view out without clearing
    // m_currentVisibleView, and such a view has to be put back.
    if (view == m_currentVisibleView && view->parentWidget() == m_container)
        return;
    takeOut(m_currentVisibleView);
    m_currentVisibleView = view;
    view->setParent(m_container);
    view->setGeometry(m_container->rect());
    view->show();
}

void AtomPresenterContainerImpl::showPresenter(AtomPresenter& presenter, AnimationType animation)
{
    QWidget* view = presenter.view();
    if (!view || !m_container || view == m_currentVisibleView)
        return;
    const QRect bounds = m_container->rect();
    QPointer<QWidget> previous = m_currentVisibleView;
    QPointer<QWidget> next = view;
    const auto finish = [this, previous, next] {
        if (previous && previous != next)
            takeOut(previous);
        if (next) {
            // The container may have been resized during the slide, when the event filter did not
            // yet follow this view.
            next->setGeometry(m_container ? m_container->rect() : next->geometry());
            m_currentVisibleView = next;
        }
    };
    view->setParent(m_container);
    // In a container 400 wide, a push brings the new view from x 400 to 0; otherwise the old view
    // leaves from 0 to 400 and uncovers the new one. With no old view to move, the new one slides
    // in whatever the type.
    if (animation == AnimationType::push || !previous) {
        view->setGeometry(bounds.translated(bounds.width(), 0));
        view->show();
        view->raise();
        slide(view, bounds, finish);
    } else {
        view->setGeometry(bounds);
        // A view newly added to a parent lies on top, so it has to go below the one sliding away.
        view->stackUnder(previous);
        view->show();
        slide(previous, bounds.translated(bounds.width(), 0), finish);
    }
}

void AtomPresenterContainerImpl::removePresenter(AtomPresenter& presenter, std::function<void()> completion)
{
    QPointer<QWidget> view = presenter.view();
    if (!view)
        return;
    // Up and out by its own height.
    slide(view, view->geometry().translated(0, -view->height()), [view, completion = std::move(completion)] {
        takeOut(view);
        if (completion)
            completion();
    });
}

bool AtomPresenterContainerImpl::eventFilter(QObject* watched, QEvent* event)
{
    // The shown view keeps the container's size.
    if (watched == m_container && event->type() == QEvent::Resize && m_currentVisibleView
        && m_currentVisibleView->parentWidget() == m_container)
        m_currentVisibleView->setGeometry(m_container->rect());
    return QObject::eventFilter(watched, event);
}
