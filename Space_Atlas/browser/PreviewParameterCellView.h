#pragma once

#include <QWidget>

class PreviewTextLabel;

// A name-and-value row of the preview's information table, 20 points high: the name in a
// column as wide as the table's longest name, the value in the rest.
class PreviewParameterCellView : public QWidget {
public:
    static constexpr int rowHeight = 20;

    explicit PreviewParameterCellView(QWidget* parent = nullptr);

    void configure(const QString& name, const QString& value, const QString& compactValue = {});
    // The width the name takes whole.
    int nameWidth() const;
    void setNameColumnWidth(int width);
    PreviewTextLabel* nameLabel() const { return m_nameLabel; }
    PreviewTextLabel* valueLabel() const { return m_valueLabel; }

private:
    PreviewTextLabel* m_nameLabel;
    PreviewTextLabel* m_valueLabel;
};
