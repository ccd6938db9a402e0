#pragma once

#include "VLCocoaPackage/VLEventAnnouncerView.h"
#include "VLCocoaPackage/VLEventAnnouncerViewDelegate.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/SignedIconsToolBarItem.h"
#include "VLCommonCocoaControls/SignedIconsToolBarItemStateConfigurator.h"
#include "VLCommonCocoaControls/SignedIconsToolBarItemViewControllerDelegate.h"

#include <QBoxLayout>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

// Runs one tab of the icon tab bar: its view reports hover, press, the active window and
// clicks; the tab re-renders itself with the configurator whenever its state changes.
class SignedIconsToolBarItemViewController : public QObject, public VLEventAnnouncerViewDelegate {
public:
    using State = SignedIconsToolBarItem::State;

    explicit SignedIconsToolBarItemViewController(QObject* parent = nullptr);
    ~SignedIconsToolBarItemViewController() override;

    SignedIconsToolBarItemViewControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(SignedIconsToolBarItemViewControllerDelegate* delegate) { m_delegate = delegate; }
    const std::optional<SignedIconsToolBarItem>& item() const { return m_item; }
    void setItem(std::optional<SignedIconsToolBarItem> item);
    const std::shared_ptr<const SignedIconsToolBarItemStateConfigurator>& configurator() const
    {
        return m_configurator;
    }
    void setConfigurator(std::shared_ptr<const SignedIconsToolBarItemStateConfigurator> configurator);
    const State& state() const { return m_state; }
    // Re-renders only when a flag changed.
    void setState(const State& state);
    void setIsSelected(bool selected);

    const QString& identifier() const { return m_identifier; }
    void setIdentifier(const QString& identifier) { m_identifier = identifier; }

    // Built on first use, then rendered. Whoever puts it in a parent owns it.
    VLEventAnnouncerView* view();
    bool isViewLoaded() const { return m_view != nullptr; }
    QWidget* imageView() const { return m_imageView; }
    AttributedTextLabel* titleLabel() const { return m_titleLabel; }
    // Item margins (left, top, right, bottom), icon size and icon-to-title distance as last rendered.
    QMargins contentMargins() const;
    QSize imageSize() const;
    int imageViewToLabel() const;

    // VLEventAnnouncerViewDelegate
    void isInKeyWindowChanged(VLEventAnnouncerView& view) override;
    void isHoveredChanged(VLEventAnnouncerView& view) override;
    void isPressedChanged(VLEventAnnouncerView& view) override;
    void shouldSelect(VLEventAnnouncerView& view) override;

private:
    void updateView();
    void drawIcon(QPainter& painter, const QRect& rect) const;

    SignedIconsToolBarItemViewControllerDelegate* m_delegate = nullptr;
    std::optional<SignedIconsToolBarItem> m_item;
    std::shared_ptr<const SignedIconsToolBarItemStateConfigurator> m_configurator;
    State m_state;
    QString m_identifier;
    QPointer<VLEventAnnouncerView> m_view;
    QPointer<QWidget> m_imageView;
    QPointer<AttributedTextLabel> m_titleLabel;
    QPointer<QBoxLayout> m_layout;
};
