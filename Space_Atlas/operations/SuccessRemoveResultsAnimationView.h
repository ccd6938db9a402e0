#pragma once

#include "Space_Atlas/operations/ResultSceneLayer.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// The success scene after an operation without failed items: a shadow grows and fades, a
// circle pops up, a check mark is drawn in two strokes, and "Congratulations!", the result
// message and the size slide in. Built in one call; the layers keep their final values.
// Main thread only.
class SuccessRemoveResultsAnimationView : public QWidget {
public:
    explicit SuccessRemoveResultsAnimationView(QWidget* parent = nullptr);
    ~SuccessRemoveResultsAnimationView() override;

    // `sizeText` marks its number with the tag "b"; `messageText` is plain. Offsets count from
    // `delay` seconds after the call. A second call replaces the scene. Without its images
    // the scene is logged and skipped.
    virtual void showResults(const QString& sizeText, const QString& messageText, double delay);

    double showResultsDelay() const { return m_showResultsDelay; }
    // The scene's layers, bottom first; empty before a call or after a skipped scene.
    const std::vector<std::unique_ptr<ResultSceneLayer>>& sceneLayers() const { return m_layers; }
    const ResultSceneLayer* sceneLayer(const QString& name) const;

    // The clock of every layer made from now on; meant for tests.
    void setClock(AnimationLayer::Clock clock) { m_clock = std::move(clock); }

    static const QString shadowImageName;
    static const QString circleImageName;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ResultSceneLayer& addLayer(const QString& name);

    double m_showResultsDelay = 0.0;
    std::vector<std::unique_ptr<ResultSceneLayer>> m_layers;
    AnimationLayer::Clock m_clock;
};
