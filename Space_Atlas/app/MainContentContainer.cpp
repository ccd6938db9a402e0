#include "Space_Atlas/app/MainContentContainer.h"

#include "Space_Atlas/app/MainContentSheet.h"
#include "Space_Atlas/app/ViewFrameSlide.h"
#include "foundation/Scheduler.h"

#include <QResizeEvent>

MainContentContainer::MainContentContainer(QWidget* parent)
    : MainContentContainer(Scheduler::mainQueue(), parent)
{
}

MainContentContainer::MainContentContainer(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
{
}

MainContentContainer::~MainContentContainer()
{
    if (m_slide)
        m_slide->stop();
}

void MainContentContainer::slide(QWidget* view, const QRect& to, std::function<void()> done)
{
    if (m_slide)
        m_slide->stop();
    const QPointer<MainContentContainer> guard = this;
    m_slide
        = ViewFrameSlide::start(m_scheduler, view, to, slideMilliseconds, [guard, done = std::move(done)] {
              if (!guard)
                  return;
              guard->m_slide.reset();
              done();
          });
}

void MainContentContainer::presentAsSheet(
    std::shared_ptr<MainContentSheet> sheet, std::function<void()> completion)
{
    if (!sheet || !sheet->view())
        return;
    QWidget* view = sheet->view();
    sheet->setContainer(this);
    m_sheetController = std::move(sheet);
    m_completion = std::move(completion);

    // Starts just above the visible area, then slides down over the content.
    view->setParent(this);
    view->setGeometry(QRect(0, -height(), width(), height()));
    view->show();
    view->raise();
    const std::weak_ptr<MainContentSheet> presented = m_sheetController;
    slide(view, rect(), [this, presented] {
        if (m_contentView && !presented.expired() && presented.lock() == m_sheetController)
            m_contentView->hide();
    });
}

void MainContentContainer::dismissSheet()
{
    if (!m_sheetController)
        return;
    if (m_contentView)
        m_contentView->show();
    QPointer<QWidget> view = m_sheetController->view();
    if (!view) {
        m_sheetController.reset();
        std::function<void()> completion = std::exchange(m_completion, {});
        if (completion)
            completion();
        return;
    }
    slide(view, QRect(view->x(), -view->height(), view->width(), view->height()), [this, view] {
        if (view) {
            view->hide();
            view->setParent(nullptr);
        }
        std::shared_ptr<MainContentSheet> ended = std::move(m_sheetController);
        std::function<void()> completion = std::exchange(m_completion, {});
        if (completion)
            completion();
    });
}

void MainContentContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The shown sheet follows the container's size.
    if (m_sheetController && m_sheetController->view() && !(m_slide && m_slide->isRunning()))
        m_sheetController->view()->setGeometry(rect());
}
