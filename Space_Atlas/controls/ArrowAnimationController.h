#pragma once

#include "Space_Atlas/controls/ArrowAnimationView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QPointer>
#include <QWidget>

// The hint over the file lists after a scan: the arrows and, under them, "Select an item
// to review". Its owner shows it (animated) while the active list has items and nothing is
// selected.
class ArrowAnimationController : public QWidget {
public:
    static constexpr int labelHeight = 16;

    explicit ArrowAnimationController(QWidget* parent = nullptr);

    bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    void setDescriptionText(const QString& text);

    ArrowAnimationView* animationView() const { return m_animationView; }
    AttributedTextLabel* descriptionLabel() const { return m_descriptionLabel; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChildren();

    bool m_animated = false;
    QPointer<ArrowAnimationView> m_animationView;
    QPointer<AttributedTextLabel> m_descriptionLabel;
};
