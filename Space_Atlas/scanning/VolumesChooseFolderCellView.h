#pragma once

#include "Space_Atlas/scanning/TableCellViewWithTracking.h"
#include "Space_Atlas/scanning/VolumesChooseFolderCellViewListener.h"
#include "foundation/WeakReference.h"

#include <optional>

class AttributedTextField;
class QLabel;
class Scheduler;

// The last row of the volume list: "Choose Folder...". A press shows the pressed image
// for 0.1 s and then asks the listener to choose a folder; presses during that time are
// ignored, so a double click opens one folder chooser.
class VolumesChooseFolderCellView : public TableCellViewWithTracking {
    Q_OBJECT
public:
    static constexpr int pressDelayMilliseconds = 100;

    // The press delay is measured by `scheduler`, the list's.
    explicit VolumesChooseFolderCellView(Scheduler& scheduler, QWidget* parent = nullptr);

    void setListener(std::optional<WeakReference<VolumesChooseFolderCellViewListener>> listener)
    {
        m_listener = std::move(listener);
    }
    QLabel* iconImgView() const { return m_iconImgView; }
    AttributedTextField* titleLabel() const { return m_titleLabel; }
    bool isProcessing() const { return m_isProcessing; }
    // The name of the image shown now.
    const QString& iconName() const { return m_iconName; }

    void onCellPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showIcon(const QString& name);

    Scheduler& m_scheduler;
    std::optional<WeakReference<VolumesChooseFolderCellViewListener>> m_listener;
    QLabel* m_iconImgView;
    AttributedTextField* m_titleLabel;
    bool m_isProcessing = false;
    QString m_iconName;
};
