#pragma once

#include "VLCocoaPackage/BorderedView.h"
#include "VLCocoaPackage/Image.h"

#include <QMargins>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class PreferencesToolBarItemConfigurator;
class PreferencesToolBarItemView;
class QHBoxLayout;

// The preferences window's tab bar: icon-and-title tabs side by side in a rounded frame, of
// which at most one is selected. It tells of every change of the selection, whether a click
// or a caller made it; a click on the selected tab changes nothing.
class PreferencesToolBar : public BorderedView {
    Q_OBJECT
public:
    struct Item {
        ImagePtr templateIcon;
        QString title;
    };

    explicit PreferencesToolBar(QWidget* parent = nullptr);
    ~PreferencesToolBar() override;

    // Set the configurator first: the tabs are made with it.
    void setItemConfigurator(std::shared_ptr<const PreferencesToolBarItemConfigurator> configurator);
    void setItems(std::vector<Item> items);
    void setSpacing(int spacing);
    void setItemsInsets(const QMargins& insets);
    void setMinItemWidth(int width);

    std::optional<int> selectedIndex() const { return m_selectedIndex; }
    // The same value again does nothing; otherwise selectedIndexChanged, then the tabs'
    // selected flags follow.
    void setSelectedIndex(std::optional<int> index);

    const std::vector<QPointer<PreferencesToolBarItemView>>& itemViews() const { return m_itemViews; }

Q_SIGNALS:
    void selectedIndexChanged(std::optional<int> index);

private:
    void rebuild();

    std::shared_ptr<const PreferencesToolBarItemConfigurator> m_configurator;
    std::vector<Item> m_items;
    std::vector<QPointer<PreferencesToolBarItemView>> m_itemViews;
    std::optional<int> m_selectedIndex;
    int m_minItemWidth = 112;
    QHBoxLayout* m_layout;
};
