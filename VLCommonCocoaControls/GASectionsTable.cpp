/*
 * Paints a fixed list of sections from one static table of rows. A row's position in that table is
 * both its place on screen and the value of its Type, so name(), iconName() and paintEvent() index
 * the same array. Nothing here changes the selection; the design scale is the one piece of state,
 * and setting it repaints the widget.
 */
#include "VLCommonCocoaControls/GASectionsTable.h"

#include "VLCommonCocoaControls/GAStyles.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewLocalizable.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The key and the English text go to the localizer together; the icon name is served by
// iconName(), while painting uses the glyph colour.
struct SectionsTableRow {
    const char* key;
    const char* english;
    const char* icon;
    QColor glyph;
};

// The order must follow GASectionsTable::Type, as the enum value is used as the index:
// fullDiskAccess is 4, the fifth entry. That entry and the next share one icon name.
const std::array<SectionsTableRow, GASectionsTable::rowCount>& sectionsTableRows()
{
    static const std::array<SectionsTableRow, GASectionsTable::rowCount> rows { {
        { "GAHV_sectionsTableMicrophone", "Microphone", "pref_ga_sections_microphone",
            QColor(0xF0, 0x5A, 0x5A) },
        { "GAHV_sectionsTableSpeechRecognition", "Speech Recognition", "pref_ga_sections_speech_recognition",
            QColor(0x8E, 0x8E, 0x93) },
        { "GAHV_sectionsTableAccessibility", "Accessibility", "pref_ga_sections_accessibility",
            QColor(0x2F, 0x80, 0xED) },
        { "GAHV_sectionsTableInputMonitoring", "Input Monitoring", "pref_ga_sections_input_monitoring",
            QColor(0x8E, 0x8E, 0x93) },
        { "GAHV_sectionsTableFullDiskAccess", "Full Disk Access", "pref_ga_sections_input_folder",
            QColor(0x5A, 0xA9, 0xF5) },
        { "GAHV_sectionsTableFilesandFolders", "Files and Folders", "pref_ga_sections_input_folder",
            QColor(0x5A, 0xA9, 0xF5) },
        { "GAHV_sectionsTableScreenRecording", "Screen Recording", "pref_ga_sections_screen_recording",
            QColor(0x6E, 0x6E, 0x73) },
        { "GAHV_sectionsTableMediaandAppleMusic", "Media & Apple Music", "pref_ga_sections_media_and_music",
            QColor(0xF2, 0x4E, 0x6E) },
        { "GAHV_sectionsTableHomeKit", "HomeKit", "pref_ga_sections_home", QColor(0xF5, 0x9E, 0x2B) },
    } };
    return rows;
}

} // namespace

GASectionsTable::GASectionsTable(QWidget* parent)
    : QWidget(parent)
{
}

QString GASectionsTable::name(Type type)
{
    // The type must be one of the nine enumerators, as it indexes the table directly.
    const SectionsTableRow& row = sectionsTableRows()[std::size_t(type)];
    return GrantAccessHelpViewLocalizable::text(row.key, row.english);
}

QString GASectionsTable::iconName(Type type)
{
    return QString::fromLatin1(sectionsTableRows()[std::size_t(type)].icon);
}

void GASectionsTable::setDesignScale(qreal scale)
{
    m_designScale = scale;
    update();
}

void GASectionsTable::paintEvent(QPaintEvent*)
{
    const qreal k = m_designScale;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), GAStyles::sectionsBackgroundColor());
    painter.setFont(GAStyles::systemFont(6 * k, this));
    for (int index = 0; index < rowCount; ++index) {
        // At scale 1 row 4 spans y 84 to 105; its glyph is 10 high about the centre 94.5, so it
        // starts at 89.5.
        const QRectF row(0, index * rowHeight * k, width(), rowHeight * k);
        const bool selected = index == selectedRow;
        if (selected)
            painter.fillRect(row, GAStyles::selectedSectionColor());
        // A small coloured glyph stands for the section's icon.
        const QRectF glyph(5 * k, row.center().y() - 5 * k, 10 * k, 10 * k);
        painter.setPen(Qt::NoPen);
        painter.setBrush(sectionsTableRows()[std::size_t(index)].glyph);
        painter.drawRoundedRect(glyph, 2.5 * k, 2.5 * k);
        painter.setPen(selected ? GAStyles::selectedSectionTextColor() : GAStyles::textColor());
        // The text starts at 20, which is 5 past the glyph's right edge at 15.
        painter.drawText(
            row.adjusted(20 * k, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name(typeOfRow(index)));
    }
}

void GASectionsTable::mousePressEvent(QMouseEvent* event)
{
    // An accepted press stops here; an ignored one would go on to the parent widget.
    event->accept();
}

void GASectionsTable::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
