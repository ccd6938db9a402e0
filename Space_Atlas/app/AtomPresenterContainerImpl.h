#pragma once

#include "Space_Atlas/app/AtomPresenterContainer.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class Scheduler;

// Swaps the child view of a container, at once or with a sideways slide of 0.5 s. A view
// taken out is hidden and leaves the container; its presenter still owns it.
class AtomPresenterContainerImpl : public QObject, public AtomPresenterContainer {
public:
    static constexpr int slideMilliseconds = 500;

    explicit AtomPresenterContainerImpl(QWidget* container);
    // Slides on the frames and clock of `scheduler`.
    AtomPresenterContainerImpl(QWidget* container, Scheduler& scheduler);

    void showPresenter(AtomPresenter& presenter) override;
    void showPresenter(AtomPresenter& presenter, AnimationType animation) override;
    void removePresenter(AtomPresenter& presenter, std::function<void()> completion) override;
    QWidget* container() const override { return m_container; }
    QWidget* currentVisibleView() const { return m_currentVisibleView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void takeOut(QWidget* view);
    void slide(QWidget* view, const QRect& to, std::function<void()> done);

    Scheduler& m_scheduler;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_currentVisibleView;
};
