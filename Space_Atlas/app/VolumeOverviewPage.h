#pragma once

#include <QWidget>

class OverviewVolumeViewController;

// The content beside the diagram before a row is scanned: the program's name over a pie
// chart, and the row's overview panel with its scan button below.
class VolumeOverviewPage : public QWidget {
public:
    explicit VolumeOverviewPage(QWidget* parent = nullptr);

    OverviewVolumeViewController* overviewPanel() const { return m_overviewVC; }

private:
    OverviewVolumeViewController* m_overviewVC;
};
