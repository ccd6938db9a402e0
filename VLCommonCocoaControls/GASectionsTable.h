/*
 * Declares a painted list whose selection is a compile-time constant and whose row positions
 * follow from the row height and the design scale.
 */
#pragma once

#include <QString>
#include <QWidget>

#include <array>

// The pane's list of privacy sections with "Full Disk Access" always selected. It ignores
// clicks and the scroll wheel.
class GASectionsTable : public QWidget {
public:
    enum class Type {
        microphone,
        speechRecognition,
        accessibility,
        inputMonitoring,
        fullDiskAccess,
        filesAndFolders,
        screenRecording,
        mediaandAppleMusic,
        homeKit
    };
    // Must equal the number of Type values, since typeOfRow() casts a row index straight to Type.
    static constexpr int rowCount = 9;
    static constexpr qreal rowHeight = 21.0;
    // The index of fullDiskAccess in Type, counted from 0; a reorder of the enum must change it
    // too.
    static constexpr int selectedRow = 4;

    explicit GASectionsTable(QWidget* parent = nullptr);

    static QString name(Type type);
    static QString iconName(Type type);
    static Type typeOfRow(int row) { return static_cast<Type>(row); }
    int selectedRowIndex() const { return selectedRow; }

    void setDesignScale(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qreal m_designScale = 1.0;
};
