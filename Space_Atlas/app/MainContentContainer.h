#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class MainContentSheet;
class Scheduler;
class ViewFrameSlide;

// Holds the main window's content and slides a controller's view down over it as an
// in-window sheet (0.5 s); the content is hidden while covered. Dismissing shows the
// content, slides the sheet up and out and then runs the completion once.
class MainContentContainer : public QWidget {
public:
    static constexpr int slideMilliseconds = 500;

    explicit MainContentContainer(QWidget* parent = nullptr);
    // Slides on the frames and clock of `scheduler` (the main queue otherwise).
    explicit MainContentContainer(Scheduler& scheduler, QWidget* parent = nullptr);
    ~MainContentContainer() override;

    QWidget* contentView() const { return m_contentView; }
    void setContentView(QWidget* view) { m_contentView = view; }
    const std::shared_ptr<MainContentSheet>& sheetController() const { return m_sheetController; }

    // Replaces any sheet kept before (whose completion then never runs).
    void presentAsSheet(std::shared_ptr<MainContentSheet> sheet, std::function<void()> completion = {});
    // Nothing without a sheet.
    void dismissSheet();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void slide(QWidget* view, const QRect& to, std::function<void()> done);

    Scheduler& m_scheduler;
    QPointer<QWidget> m_contentView;
    std::shared_ptr<MainContentSheet> m_sheetController;
    std::function<void()> m_completion;
    std::shared_ptr<ViewFrameSlide> m_slide;
};
