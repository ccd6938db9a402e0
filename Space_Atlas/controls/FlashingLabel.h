#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "foundation/gui/AttributedString.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class MarkupBridge;

// The one-line status of a long collection command ("Removing. Please wait..."), centred,
// fading out over 1 s and back in over 1 s for as long as the command runs. States are the
// collection's operation states by raw value: 0 none (hidden), 1 moving, 2 removing,
// 3 copying, 4 freeing up purgeable space. Main thread only.
class FlashingLabel : public QWidget {
public:
    static constexpr int stateCount = 5;
    static constexpr double fadeSeconds = 1.0;

    explicit FlashingLabel(QWidget* parent = nullptr);
    ~FlashingLabel() override;

    int currentState() const { return m_currentState; }
    // Stores the state alone; nothing else changes.
    void setCurrentState(int state) { m_currentState = state; }

    std::optional<QString> stringValue() const { return m_stringValue; }
    void setStringValue(std::optional<QString> text);
    const AttributedString& attributedText() const { return m_attributedText; }

    // Shows the text of `state` and pulses it, or hides the label for state 0. The current
    // state again changes nothing; a value outside the states is ignored.
    void configureWith(int state);

    void startAnimation();
    void stopAnimation();
    bool isPulsing() const { return m_pulseStart.has_value(); }
    // The text's opacity now: 1 while still.
    double textOpacity() const;
    // The pulse's clock in seconds (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double now() const;

    int m_currentState = 0;
    std::shared_ptr<MarkupBridge> m_style;
    std::optional<QString> m_stringValue;
    AttributedString m_attributedText;
    AnimationLayer::Clock m_clock;
    std::optional<double> m_pulseStart;
    QTimer m_frameTimer;
};
