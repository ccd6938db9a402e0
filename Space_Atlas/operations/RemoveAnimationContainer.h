#pragma once

#include "Space_Atlas/operations/ResultSceneLayer.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPushButton;
class Scheduler;
class SuccessRemoveResultsAnimationView;

// Laid over the result sheet after an operation without failed items: pictures of the item
// list and of the description line fade and slide away, the success scene plays, and a
// "Show details" button fades in; pressing it brings the sheet's own views back.
// Main thread only.
class RemoveAnimationContainer : public QWidget {
public:
    // `scheduler` runs the delayed fade and must outlive the container; the main queue
    // unless a test gives its own.
    explicit RemoveAnimationContainer(Scheduler* scheduler = nullptr, QWidget* parent = nullptr);
    ~RemoveAnimationContainer() override;

    SuccessRemoveResultsAnimationView* resultsAnimationView() const { return m_resultsAnimationView; }
    QPushButton* showDetailsButton() const { return m_showDetailsButton; }
    QList<QWidget*> viewsToHide() const;
    void setHideAnimationCompletion(std::function<void()> completion)
    {
        m_hideAnimationCompletion = std::move(completion);
    }

    // Starts the transition over `contentView` and `descriptionView` (both inside this
    // container's parent). False, with nothing shown or hidden, when either view cannot be
    // pictured or the description has no parent.
    bool animateResults(QWidget* contentView, QWidget* descriptionView, const QList<QWidget*>& viewsToFadeOut,
        const QList<QWidget*>& viewsToFadeIn, const QString& sizeText, const QString& messageText);
    // Shows the hidden views again, removes the container from its parent and calls the
    // completion; the container deletes itself later.
    void hideResults();

    static std::optional<QImage> snapshotImage(QWidget* view);

    // Snapshots of the hidden views, drawn while the result plays: "Image Layer" above
    // "review and confirm".
    const std::vector<std::unique_ptr<ResultSceneLayer>>& snapshotLayers() const { return m_layers; }
    // The button's animated values: "transform" (vertical offset) and "opacity".
    const ResultSceneLayer& buttonLayer() const { return m_buttonLayer; }

    // The clock of every animation from now on; meant for tests.
    void setClock(AnimationLayer::Clock clock);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fadeViews(const QList<QPointer<QWidget>>& out, const QList<QPointer<QWidget>>& in);
    void applyButtonValues();
    void applyFade();
    ResultSceneLayer& addLayer(const QString& name);

    Scheduler& m_scheduler;
    SuccessRemoveResultsAnimationView* m_resultsAnimationView;
    QPushButton* m_showDetailsButton;
    QList<QPointer<QWidget>> m_viewsToHide;
    std::function<void()> m_hideAnimationCompletion;
    std::vector<std::unique_ptr<ResultSceneLayer>> m_layers;
    ResultSceneLayer m_buttonLayer { QStringLiteral("show details") };
    ResultSceneLayer m_fadeLayer { QStringLiteral("fade") };
    QList<QPointer<QWidget>> m_fadingOut;
    QList<QPointer<QWidget>> m_fadingIn;
    AnimationLayer::Clock m_clock;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
