#include "Space_Atlas/app/MainContentContainer.h"

#include "Space_Atlas/app/MainContentSheet.h"

#include <QPropertyAnimation>
#include <QResizeEvent>

MainContentContainer::MainContentContainer(QWidget* parent)
    : QWidget(parent)
{
}

MainContentContainer::~MainContentContainer()
{
    if (m_animation)
        m_animation->stop();
}

QPropertyAnimation* MainContentContainer::slide(QWidget* view, const QRect& to)
{
    if (m_animation)
        m_animation->stop();
    auto* animation = new QPropertyAnimation(view, "geometry", this);
    animation->setDuration(slideMilliseconds);
    animation->setStartValue(view->geometry());
    animation->setEndValue(to);
    m_animation = animation;
    return animation;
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
    QPropertyAnimation* animation = slide(view, rect());
    const std::weak_ptr<MainContentSheet> presented = m_sheetController;
    connect(animation, &QPropertyAnimation::finished, this, [this, presented] {
        if (m_contentView && !presented.expired() && presented.lock() == m_sheetController)
            m_contentView->hide();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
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
    QPropertyAnimation* animation
        = slide(view, QRect(view->x(), -view->height(), view->width(), view->height()));
    connect(animation, &QPropertyAnimation::finished, this, [this, view] {
        if (view) {
            view->hide();
            view->setParent(nullptr);
        }
        std::shared_ptr<MainContentSheet> ended = std::move(m_sheetController);
        std::function<void()> completion = std::exchange(m_completion, {});
        if (completion)
            completion();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainContentContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The shown sheet follows the container's size.
    if (m_sheetController && m_sheetController->view() && !m_animation)
        m_sheetController->view()->setGeometry(rect());
}
