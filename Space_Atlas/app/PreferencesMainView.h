#pragma once

#include "Space_Atlas/app/PreferencesMainViewTab.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"

#include <QPointer>

#include <optional>

class AttributedTextLabel;
class ColoredView;
class PreferencesGeneralView;
class PreferencesGrantAccessView;
class PreferencesToolBar;
class PreferencesViewProtocol;

// The preferences window's content: a popup body with the title and the tab bar in an
// 89-point title area, and below it the page of the selected tab. Whenever the application
// becomes active the Disk Access page rebuilds its content, whichever tab is shown.
class PreferencesMainView : public PopupWindowMainView {
    Q_OBJECT
public:
    static constexpr qreal titleBarHeight = 89.0;

    // Pages left out are made here.
    explicit PreferencesMainView(QWidget* parent = nullptr, PreferencesGeneralView* generalView = nullptr,
        PreferencesGrantAccessView* grantAccessView = nullptr);
    ~PreferencesMainView() override;

    // Selects the tab in the bar; the bar's change shows its page, so the tab already
    // selected changes nothing.
    void selectTab(PreferencesMainViewTab tab);
    void loadDefaultInformationForAllTabs();
    // Takes the shown page out, refreshes the tab's page and shows it.
    void showTab(PreferencesMainViewTab tab);
    // The tab the bar has selected; none before the first selection.
    std::optional<PreferencesMainViewTab> selectedTab() const;
    void didBecomeActive();
    void onPressCloseButton();

    PreferencesGeneralView* generalView() const;
    PreferencesGrantAccessView* grantAccessView() const;
    QWidget* toolBarContainerView() const { return m_toolBarContainerView; }
    QWidget* tabContainerView() const { return m_tabContainerView; }
    AttributedTextLabel* windowTitle() const { return m_windowTitle; }
    ColoredView* titlebarBackgroundView() const { return m_titlebarBackgroundView; }
    PreferencesToolBar* toolBar() const { return m_toolBar; }

private:
    QWidget* page(PreferencesMainViewTab tab) const;
    PreferencesViewProtocol* pageProtocol(PreferencesMainViewTab tab) const;
    void onSelectedIndexChanged(std::optional<int> index);

    QPointer<PreferencesGeneralView> m_generalView;
    QPointer<PreferencesGrantAccessView> m_grantAccessView;
    QWidget* m_toolBarContainerView;
    QWidget* m_tabContainerView;
    AttributedTextLabel* m_windowTitle;
    ColoredView* m_titlebarBackgroundView;
    PreferencesToolBar* m_toolBar;
};
