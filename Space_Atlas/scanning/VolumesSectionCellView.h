#pragma once

#include <QWidget>

class AttributedTextField;

// The cell of a section header row of the volume list: the section's title.
class VolumesSectionCellView : public QWidget {
    Q_OBJECT
public:
    explicit VolumesSectionCellView(QWidget* parent = nullptr);

    AttributedTextField* textLabel() const { return m_textLabel; }

    void configureWithTitle(const QString& title);

private:
    AttributedTextField* m_textLabel;
};
