#pragma once

#include <QPointer>

class QObject;
class QPropertyAnimation;
class QWidget;

// The picture behind the diagram: faded out while the shown root is being scanned, faded in
// again afterwards, a quarter of a second each way.
class RadialBackgroundFade {
public:
    // `context` outlives this object and runs its deferred clean-up.
    explicit RadialBackgroundFade(QObject& context);
    ~RadialBackgroundFade();
    RadialBackgroundFade(const RadialBackgroundFade&) = delete;
    RadialBackgroundFade& operator=(const RadialBackgroundFade&) = delete;

    void setPanel(QWidget* panel) { m_panel = panel; }
    QWidget* panel() const { return m_panel; }
    // The picture's alpha as last set (animations run towards it).
    double alpha() const { return m_alpha; }
    // Fades the picture out for a scan, or back in.
    void showForScanning(bool scanning);

private:
    QObject& m_context;
    QPointer<QWidget> m_panel;
    QPointer<QPropertyAnimation> m_animation;
    double m_alpha = 1.0;
};
