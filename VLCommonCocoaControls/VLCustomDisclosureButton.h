#pragma once

#include "VLCocoaPackage/AnimationDelegate.h"
#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/Image.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// A disclosure control drawn with an image per state. A click flips the expanded state,
// sends the action and turns the shown image a quarter turn in 0.2 s; then the image of
// the new state shows. Clicks during the turn are ignored; state changes made meanwhile
// show when it ends.
class VLCustomDisclosureButton : public QWidget {
public:
    static constexpr double rotationDuration = 0.2;

    explicit VLCustomDisclosureButton(QWidget* parent = nullptr);
    ~VLCustomDisclosureButton() override;

    bool enabled() const;
    void setEnabled(bool enabled);
    int state() const { return m_state; }
    // 1 expands; any other value collapses. Reading gives back the last value set.
    void setState(int state);
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool expanded);
    void setImagesWithColapsed(
        ImagePtr collapsed, ImagePtr activeCollapsed, ImagePtr expanded, ImagePtr activeExpanded);
    void applyExpandedState(bool expanded, bool animated);
    // Sent with the control on each accepted click.
    void setAction(std::function<void(VLCustomDisclosureButton&)> action) { m_action = std::move(action); }
    bool isUserActionPerforming() const { return m_isUserActionPerforming; }

    QAbstractButton* button() const { return m_btn; }
    // The image the inner button shows, and the turn (radians) it is drawn with now.
    const ImagePtr& shownImage() const { return m_shownImage; }
    double rotation() const;
    // Where the rotation runs; tests give it their own clock.
    AnimationLayer& layer() { return *m_layer; }

    void onBtnPressed();
    void animationDidStop(bool finished);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpButton();
    void handleClick();

    QPointer<QAbstractButton> m_btn;
    int m_state = 0;
    std::function<void(VLCustomDisclosureButton&)> m_action;
    ImagePtr m_collapsedImg;
    ImagePtr m_activeCollapsedImg;
    ImagePtr m_expandedImage;
    ImagePtr m_activeExpandedImg;
    ImagePtr m_shownImage;
    bool m_isExpanded = false;
    bool m_isUserActionPerforming = false;
    std::unique_ptr<AnimationLayer> m_layer;
    std::shared_ptr<AnimationDelegate> m_animationDelegate;
};
