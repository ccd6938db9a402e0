#pragma once

#include <QWidget>

class PreviewTextLabel;

// A name-and-value row of the preview's information table, 20 points high.
class PreviewParameterCellView : public QWidget {
public:
    static constexpr int rowHeight = 20;

    explicit PreviewParameterCellView(QWidget* parent = nullptr);

    void configure(const QString& name, const QString& value);
    PreviewTextLabel* nameLabel() const { return m_nameLabel; }
    PreviewTextLabel* valueLabel() const { return m_valueLabel; }

private:
    PreviewTextLabel* m_nameLabel;
    PreviewTextLabel* m_valueLabel;
};
