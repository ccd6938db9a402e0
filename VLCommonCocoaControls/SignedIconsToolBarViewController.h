#pragma once

#include "VLCocoaPackage/BorderedView.h"
#include "VLCommonCocoaControls/SignedIconsToolBarDelegate.h"
#include "VLCommonCocoaControls/SignedIconsToolBarDistribution.h"
#include "VLCommonCocoaControls/SignedIconsToolBarItemViewController.h"
#include "foundation/WeakReference.h"

#include <QHBoxLayout>
#include <QMargins>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

// A bar of tabs side by side, each an icon over a title, at most one selected. The owner
// gives the items, a configurator for their look and a delegate that hears every change
// of the selected tab. Items sit centred at no less than their minimum width, or fill the
// bar; when centred items no longer fit between the margins they share the width in
// proportion to their sizes, for the rest of the bar's life.
class SignedIconsToolBarViewController : public QObject, public SignedIconsToolBarItemViewControllerDelegate {
public:
    struct ItemEntry {
        std::unique_ptr<SignedIconsToolBarItemViewController> controller;
        // The item view's minimum width.
        int minWidth = 0;
    };

    static std::unique_ptr<SignedIconsToolBarViewController> newFromNib();
    explicit SignedIconsToolBarViewController(QObject* parent = nullptr);
    ~SignedIconsToolBarViewController() override;

    // Built on first use; then the items set so far are built.
    BorderedView* view();
    bool isViewLoaded() const { return m_view != nullptr; }
    QWidget* stackView() const { return m_stackView; }

    std::shared_ptr<SignedIconsToolBarDelegate> delegate() const;
    void setDelegate(std::optional<WeakReference<SignedIconsToolBarDelegate>> delegate)
    {
        m_delegate = std::move(delegate);
    }
    std::optional<int> selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(std::optional<int> index);
    const std::vector<ItemEntry>& controllers() const { return m_controllers; }
    const std::vector<SignedIconsToolBarItem>& items() const { return m_items; }
    void setItems(std::vector<SignedIconsToolBarItem> items);
    const std::shared_ptr<const SignedIconsToolBarItemStateConfigurator>& itemConfigurator() const
    {
        return m_itemConfigurator;
    }
    void setItemConfigurator(std::shared_ptr<const SignedIconsToolBarItemStateConfigurator> configurator);
    int minItemWidth() const { return m_minItemWidth; }
    void setMinItemWidth(int width);
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);
    const QMargins& itemsInsets() const { return m_itemsInsets; }
    void setItemsInsets(const QMargins& insets);
    SignedIconsToolBarDistribution distribution() const { return m_distribution; }
    void setDistribution(SignedIconsToolBarDistribution distribution);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);

    // Whether the centred items now share the width in proportion to their sizes.
    bool fillsProportionally() const { return m_fillsProportionally; }
    // The width a tab needs: its title, its side margins and 12 points.
    static qreal naturalWidth(const SignedIconsToolBarItemViewController& item);

    // SignedIconsToolBarItemViewControllerDelegate: a click on a tab.
    void shouldSelect(SignedIconsToolBarItemViewController& item) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void viewDidLoad();
    void rebuild();
    void applyInsets();
    void layoutStack();
    void checkCrowding();
    void updateSelection(std::optional<int> index);

    QPointer<BorderedView> m_view;
    QPointer<QWidget> m_stackView;
    QPointer<QHBoxLayout> m_stackLayout;
    std::optional<WeakReference<SignedIconsToolBarDelegate>> m_delegate;
    std::optional<int> m_selectedIndex;
    std::vector<ItemEntry> m_controllers;
    std::vector<SignedIconsToolBarItem> m_items;
    std::shared_ptr<const SignedIconsToolBarItemStateConfigurator> m_itemConfigurator;
    int m_minItemWidth = 112;
    int m_spacing = 10;
    QMargins m_itemsInsets { 10, 10, 10, 10 };
    SignedIconsToolBarDistribution m_distribution = SignedIconsToolBarDistribution::center;
    QColor m_fillColor = Qt::transparent;
    QColor m_borderColor = Qt::darkGray;
    qreal m_borderWidth = 1;
    qreal m_cornerRadius = 5;
    bool m_fillsProportionally = false;
    bool m_layingOut = false;
};
