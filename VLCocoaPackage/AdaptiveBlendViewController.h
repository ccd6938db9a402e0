#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

// The content of an adaptive background: a ColoredView root whose first child is the
// system material. Where the system has the material it shows over a clear root; where
// not, the material is hidden and the root shows the old-system background colour.
class AdaptiveBlendViewController : public QObject {
public:
    explicit AdaptiveBlendViewController(QObject* parent = nullptr);
    ~AdaptiveBlendViewController() override;

    // The root view, built on first use (then awakeFromNib runs). The caller that places
    // it in a parent passes it on to that parent; until then the controller owns it.
    QWidget* view();
    bool isViewLoaded() const { return m_view != nullptr; }

    QColor oldOSBackgroundColor() const { return m_oldOSBackgroundColor; }
    void setOldOSBackgroundColor(const QColor& color) { m_oldOSBackgroundColor = color; }

    // Whether the system offers the background material, drawn as a tinted translucent
    // fill: yes unless set otherwise.
    static bool systemHasVisualEffects();
    // For a system, or a test, without the material.
    static void setSystemHasVisualEffects(bool has);

protected:
    virtual void awakeFromNib();

private:
    QPointer<QWidget> m_view;
    QColor m_oldOSBackgroundColor = Qt::transparent;
};
