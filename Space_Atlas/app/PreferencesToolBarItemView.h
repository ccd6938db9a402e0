#pragma once

#include "Space_Atlas/app/PreferencesToolBarItemState.h"
#include "VLCocoaPackage/Image.h"

#include <QString>
#include <QWidget>

#include <memory>

class PreferencesToolBarItemConfigurator;

// One tab of the preferences tab bar: a tinted icon over its title on a rounded background,
// drawn from the configurator for the tab's current state. A click released inside asks the
// bar to select it.
class PreferencesToolBarItemView : public QWidget {
    Q_OBJECT
public:
    PreferencesToolBarItemView(ImagePtr templateIcon, QString title,
        std::shared_ptr<const PreferencesToolBarItemConfigurator> configurator, QWidget* parent = nullptr);

    const PreferencesToolBarItemState& state() const { return m_state; }
    // Redraws only when a flag changed.
    void setState(const PreferencesToolBarItemState& state);
    void setSelected(bool selected);
    const QString& title() const { return m_title; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateKeyWindowState();

    ImagePtr m_templateIcon;
    QString m_title;
    std::shared_ptr<const PreferencesToolBarItemConfigurator> m_configurator;
    PreferencesToolBarItemState m_state;
};
