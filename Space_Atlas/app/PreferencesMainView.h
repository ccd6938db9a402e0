#pragma once

#include "Space_Atlas/app/PreferencesMainViewTab.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/SignedIconsToolBarDelegate.h"

#include <QPointer>

#include <memory>
#include <optional>

class AttributedTextLabel;
class ColoredView;
class PreferencesGeneralView;
class PreferencesGrantAccessView;
class PreferencesViewProtocol;
class SignedIconsToolBarViewController;

// The preferences window's content: a popup body with the title and the tab bar in an
// 89-point title area, and below it the page of the selected tab. Whenever the application
// becomes active the Disk Access page rebuilds its content, whichever tab is shown.
class PreferencesMainView : public PopupWindowMainView, public SignedIconsToolBarDelegate {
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
    SignedIconsToolBarViewController* toolBar() const { return m_toolBar.get(); }

    // The tab bar's selection changed: shows the page of tab 0 or 1.
    void signedIconsToolBarDidChangeSelectedIndex(
        SignedIconsToolBarViewController& bar, std::optional<int> selectedIndex) override;

private:
    QWidget* page(PreferencesMainViewTab tab) const;
    PreferencesViewProtocol* pageProtocol(PreferencesMainViewTab tab) const;

    QPointer<PreferencesGeneralView> m_generalView;
    QPointer<PreferencesGrantAccessView> m_grantAccessView;
    QWidget* m_toolBarContainerView;
    QWidget* m_tabContainerView;
    AttributedTextLabel* m_windowTitle;
    ColoredView* m_titlebarBackgroundView;
    std::unique_ptr<SignedIconsToolBarViewController> m_toolBar;
};
