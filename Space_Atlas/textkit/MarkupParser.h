#pragma once

#include <QList>
#include <QString>

// Reads tagged text: "<name>" opens a range and "</name>" closes the nearest open range of
// that name; "<br>" (also "<br/>") is a line break; "&amp;", "&lt;" and "&gt;" stand for
// "&", "<" and ">". Everything else, a "<" that starts no tag included, is plain text.
// A close without an open is dropped; an unclosed range runs to the end.
class MarkupParser {
public:
    struct TaggedRange {
        QString tag;
        int start = 0;
        int length = 0;

        bool operator==(const TaggedRange&) const = default;
    };

    struct Result {
        QString text;
        // In the order the tags were opened, so an inner range comes after its outer one.
        QList<TaggedRange> ranges;
    };

    static Result parse(const QString& markup);
};
