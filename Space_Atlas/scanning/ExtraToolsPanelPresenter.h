#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class ExtraToolsPanelViewController;
class QWidget;

// Makes the extra-tools panel and installs it where the scan controller asks. Contact us
// shows the support e-mail dialog, the help desk the tools-catalogue window; both only
// while the presenter exists.
class ExtraToolsPanelPresenter : public QObject {
public:
    // `showSupportDialog` shows the support e-mail dialog (its package provides it).
    explicit ExtraToolsPanelPresenter(std::function<void()> showSupportDialog, QObject* parent = nullptr);
    ~ExtraToolsPanelPresenter() override;

    // Adds the panel to `container`, filling it.
    void addTo(QWidget* container);
    QWidget* view() const;
    ExtraToolsPanelViewController* viewController() const { return m_vc; }

private:
    std::function<void()> m_showSupportDialog;
    QPointer<ExtraToolsPanelViewController> m_vc;
};
