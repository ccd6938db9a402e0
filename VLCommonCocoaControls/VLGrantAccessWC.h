#pragma once

#include "VLCommonCocoaControls/DraggableLogoViewListener.h"
#include "VLCommonCocoaControls/FullDiskAccessWindowPresenter.h"
#include "VLCommonCocoaControls/VLGrantAccessVC.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class AttributedTextLabel;
class ColoredView;
class FullDiskAccessSource;
class WindowWithCustomControls;

// A borderless window that hosts the grant-access view, shown as a sheet by its host, and
// closes itself the first time the application becomes active with access granted.
class VLGrantAccessWC : public QObject,
                        public FullDiskAccessWindowPresenter,
                        public DraggableLogoViewListener {
public:
    struct Configurator {
        qreal windowCornerRadius = 0;
        QPointer<QWidget> backgroundView;
        qreal controlsLeading = 0;
        qreal controlsTop = 0;
        std::optional<QColor> bgColor;
        QString windowTitle;
        std::shared_ptr<const AttributedStringGenerator> windowTitleStyle;
        std::shared_ptr<const FullDiskAccessSource> diskAccessSource;
    };
    // Presents `window` over `parent`; runs `completion` when it is done.
    using PresentAction = std::function<void(
        QWidget* parent, bool validate, QWidget* window, std::function<void()> completion)>;

    explicit VLGrantAccessWC(QObject* parent = nullptr);
    ~VLGrantAccessWC() override;

    WindowWithCustomControls* window() const { return m_window; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(Configurator configurator);
    void setGrantAccessConfigurator(VLGrantAccessVC::Configurator configurator);
    void setContentView(QWidget* view);
    VLGrantAccessVC* grantAccessVC() const { return m_grantAccessVC; }
    QWidget* backgroundView() const { return m_backgroundView; }
    QWidget* backgroundViewContainer() const { return m_backgroundViewContainer; }
    AttributedTextLabel* titleField() const { return m_title; }

    void setPresentAction(PresentAction action) { m_presentAction = std::move(action); }
    // Without a present action nothing is shown and `completion` never runs.
    void presentFor(QWidget* parent, bool validate, std::function<void()> completion) override;

    // Closes the window when the access source answers yes.
    void didBecomeActive();
    void closeWindow();
    void accessGrantedAfterDrag() override { closeWindow(); }

private:
    void applyConfigurator();

    std::optional<Configurator> m_configurator;
    QPointer<VLGrantAccessVC> m_grantAccessVC;
    WindowWithCustomControls* m_window;
    QWidget* m_contentContainer;
    QWidget* m_backgroundViewContainer;
    ColoredView* m_windowBGColoredView;
    ColoredView* m_cornersFixer;
    AttributedTextLabel* m_title;
    PresentAction m_presentAction;
    QPointer<QWidget> m_backgroundView;
};
