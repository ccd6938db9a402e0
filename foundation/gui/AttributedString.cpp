/*
 * Keeps formats as a list of possibly overlapping ranges over one text and resolves them on
 * demand. Adding and appending just extend that list; formatAt() merges it in insertion order, and
 * both document building and comparison rely on it, so the order of the ranges decides which
 * format wins.
 */
#include "foundation/gui/AttributedString.h"

#include <QTextCursor>
#include <QTextDocument>

AttributedString::AttributedString(QString text, const QTextCharFormat& format) : m_text(std::move(text))
{
    addAttributes(format, 0, length());
}

void AttributedString::addAttributes(const QTextCharFormat& format, int start, int length)
{
    // A range running past the end is cut: start 3 and length 10 on 5 characters stores length 2.
    if (length <= 0 || start < 0 || start >= this->length())
        return;
    m_ranges.append({start, qMin(length, this->length() - start), format});
}

void AttributedString::append(const AttributedString& other)
{
    // Read before the text grows: appended to 4 characters, a range starting at 0 moves to 4.
    const int offset = length();
    m_text += other.m_text;
    for (const Range& range : other.m_ranges)
        m_ranges.append({range.start + offset, range.length, range.format});
}

QTextCharFormat AttributedString::formatAt(int position) const
{
    QTextCharFormat merged;
    for (const Range& range : m_ranges) {
        if (position >= range.start && position < range.start + range.length)
            merged.merge(range.format);
    }
    return merged;
}

std::unique_ptr<QTextDocument> AttributedString::toDocument() const
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    QTextCursor cursor(document.get());
    cursor.setBlockFormat(m_paragraph);
    // Insert run by run so that later ranges win where they overlap earlier ones.
    int position = 0;
    while (position < length()) {
        const QTextCharFormat format = formatAt(position);
        int end = position + 1;
        while (end < length() && formatAt(end) == format)
            ++end;
        QString run = m_text.mid(position, end - position);
        // A line feed would make the cursor start a new block; the separator breaks the line
        // inside the one paragraph.
        run.replace(QLatin1Char('\n'), QChar::LineSeparator);
        cursor.insertText(run, format);
        position = end;
    }
    return document;
}

bool AttributedString::operator==(const AttributedString& other) const
{
    if (m_text != other.m_text || m_paragraph != other.m_paragraph)
        return false;
    // Compares the resolved formats, so texts whose ranges are split differently can still be
    // equal.
    for (int i = 0; i < length(); ++i) {
        if (formatAt(i) != other.formatAt(i))
            return false;
    }
    return true;
}
