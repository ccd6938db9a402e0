#pragma once

#include "VLCommonCocoaControls/VLSelectionInfoUIConfigurator.h"

#include <QWidget>

#include <optional>

class QHBoxLayout;

// The capsule of the selection footer: a left and a right part, each on its own rounded
// background, the left holding the size figure and the right the count figure.
class VLSelectionInfoViewController : public QWidget {
    Q_OBJECT
public:
    explicit VLSelectionInfoViewController(
        const VLSelectionInfoUIConfigurator& configurator, QWidget* parent = nullptr);

    QWidget* leftBackground() const { return m_leftBackground; }
    QWidget* rightBackground() const { return m_rightBackground; }
    QWidget* leftContainerView() const { return m_leftBackground; }
    QWidget* rightContainerView() const { return m_rightBackground; }
    QWidget* separator() const { return m_separator; }

    bool singleViewMode() const { return m_singleViewMode; }
    void setSingleViewMode(bool single) { m_singleViewMode = single; }
    const VLSelectionInfoUIConfigurator& configurator() const { return m_configurator; }

    // Empties the container and lets `figure` fill it; null leaves it empty.
    void placeInLeftContainer(QWidget* figure);
    void placeInRightContainer(QWidget* figure);

private:
    VLSelectionInfoUIConfigurator m_configurator;
    QWidget* m_leftBackground;
    QWidget* m_rightBackground;
    QWidget* m_separator;
    bool m_singleViewMode = false;
};
