#pragma once

#include "VLCocoaPackage/Image.h"

#include <QString>
#include <QWidget>

// The third step in its lens: the application's row in the pane's list, ticked.
class GAThirdStep : public QWidget {
    Q_OBJECT
public:
    struct Config {
        QString title;
        ImagePtr iconImage;
    };
    static constexpr qreal designWidth = 150.0;

    explicit GAThirdStep(QWidget* parent = nullptr);

    const Config& config() const { return m_config; }
    void setConfig(Config config) { m_config = std::move(config); }
    // Shows the config set beforehand.
    void applyConfig() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Config m_config;
};
