#pragma once

#include <QWidget>

class OverviewVolumeViewController;
class ScaledImageView;

// The content beside the diagram before a row is scanned: the program's name over a pie
// chart that shrinks in a short window, and the row's overview panel below.
class VolumeOverviewPage : public QWidget {
public:
    explicit VolumeOverviewPage(QWidget* parent = nullptr);

    OverviewVolumeViewController* overviewPanel() const { return m_overviewVC; }
    ScaledImageView* pieChart() const { return m_pieChart; }

private:
    ScaledImageView* m_pieChart;
    OverviewVolumeViewController* m_overviewVC;
};
