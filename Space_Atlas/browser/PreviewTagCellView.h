#pragma once

#include <QColor>
#include <QWidget>

class PreviewTextLabel;

// A note of the preview's information table on a rounded, coloured background, 44 points
// high.
class PreviewTagCellView : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;
    static constexpr int cornerRadius = 12;

    explicit PreviewTagCellView(QWidget* parent = nullptr);

    void configure(const QString& text);
    PreviewTextLabel* label() const { return m_label; }
    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PreviewTextLabel* m_label;
};
