#pragma once

#include <QWidget>

class AttributedTextLabel;
class QHBoxLayout;

// One figure of the selection footer: a big value, its unit and a state word in one row.
class VLFilesSizeViewController : public QWidget {
public:
    explicit VLFilesSizeViewController(QWidget* parent = nullptr);

    AttributedTextLabel* sizeField() const { return m_sizeField; }
    AttributedTextLabel* sizeMetrixField() const { return m_sizeMetrixField; }
    AttributedTextLabel* stateField() const { return m_stateField; }

    void setMinWidth(double width);
    // Space before the unit and before the state word.
    void setInfoDistance(double distance);

private:
    AttributedTextLabel* m_sizeField;
    AttributedTextLabel* m_sizeMetrixField;
    AttributedTextLabel* m_stateField;
    QHBoxLayout* m_layout;
};
