#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

// The hint under the lists after a scan: three arrows pointing up at the list, which nudge
// up and back while the hint is animated, over the line "Select an item to review".
class ArrowHintView : public QWidget {
    Q_OBJECT
public:
    static constexpr int nudgeMilliseconds = 900;
    static constexpr int hintHeight = 44;

    explicit ArrowHintView(QWidget* parent = nullptr);
    ~ArrowHintView() override;

    bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    QString descriptionText() const { return m_description; }
    // The arrows' current lift, in points.
    double nudge() const { return m_nudge; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_animated = false;
    double m_nudge = 0.0;
    QString m_description;
    QPointer<QVariantAnimation> m_animation;
};
