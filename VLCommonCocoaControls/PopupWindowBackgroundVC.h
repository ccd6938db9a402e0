#pragma once

#include "VLCocoaPackage/AdaptiveBlendViewControllerContainer.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"

#include <QObject>
#include <QPointer>

// A popup window's background: a rounded, clear view holding the blurred (or plain)
// backdrop and, above it, a popup background view. The window places its own content in
// view() above both.
class PopupWindowBackgroundVC : public QObject {
public:
    explicit PopupWindowBackgroundVC(QObject* parent = nullptr);
    ~PopupWindowBackgroundVC() override;

    // Built on first use, then viewDidLoad() runs. Whoever puts it in a parent owns it;
    // until then the controller does.
    QWidget* view();
    bool isViewLoaded() const { return m_view != nullptr; }

    AdaptiveBlendViewControllerContainer* adaptiveBlend() const { return m_adaptiveBlend; }
    PopupWindowMainView* mainView() const { return m_mainView; }

    qreal headerHeight() const { return m_headerHeight; }
    // Read when the view loads.
    void setHeaderHeight(qreal height) { m_headerHeight = height; }

protected:
    virtual void viewDidLoad();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The view and everything in it are cut to its rounded corners.
    void clipToCorners();

    // Held as a plain widget: the view may be destroying us as its child, when it is no
    // longer a ColoredView.
    QPointer<QWidget> m_view;
    ColoredView* m_coloredView = nullptr;
    QPointer<AdaptiveBlendViewControllerContainer> m_adaptiveBlend;
    QPointer<PopupWindowMainView> m_mainView;
    qreal m_headerHeight;
};
