#pragma once

#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <memory>

class QTextDocument;

// Text with character-format ranges and one paragraph format: the value that styled
// titles and labels are made of. It turns into a QTextDocument (built through a
// QTextCursor, never from markup) when it is laid out or drawn.
class AttributedString {
public:
    struct Range {
        int start = 0;
        int length = 0;
        QTextCharFormat format;
    };

    AttributedString() = default;
    explicit AttributedString(QString text) : m_text(std::move(text)) { }
    AttributedString(QString text, const QTextCharFormat& format);

    const QString& string() const { return m_text; }
    int length() const { return static_cast<int>(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }

    const QList<Range>& ranges() const { return m_ranges; }
    // Merges `format` into the characters [start, start + length).
    void addAttributes(const QTextCharFormat& format, int start, int length);
    void append(const AttributedString& other);

    const QTextBlockFormat& paragraphFormat() const { return m_paragraph; }
    void setParagraphFormat(const QTextBlockFormat& format) { m_paragraph = format; }

    // The merged character format in force at `position`.
    QTextCharFormat formatAt(int position) const;

    std::unique_ptr<QTextDocument> toDocument() const;

    bool operator==(const AttributedString& other) const;

private:
    QString m_text;
    QList<Range> m_ranges;
    QTextBlockFormat m_paragraph;
};
