/*
 * Converts markup in one pass from left to right, adding plain characters to the result while tags
 * open and close ranges. Range positions count characters of the output text, not of the markup,
 * so tags and entities do not shift them. tagAt decides whether a "<" really starts a tag; if not,
 * it is copied like other text. Ranges are collected as they close and sorted by opening order at
 * the end.
 */
#include "Space_Atlas/textkit/MarkupParser.h"

#include <algorithm>
#include <optional>

namespace {

bool isTagNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-';
}

struct Tag {
    QString name;
    bool closing = false;
    qsizetype length = 0; // characters of markup the tag takes
};

// The tag starting at `position` (a "<"), if the text there is one.
std::optional<Tag> tagAt(const QString& markup, qsizetype position)
{
    qsizetype index = position + 1;
    Tag tag;
    if (index < markup.size() && markup[index] == u'/') {
        tag.closing = true;
        ++index;
    }
    const qsizetype nameStart = index;
    while (index < markup.size() && isTagNameCharacter(markup[index]))
        ++index;
    if (index == nameStart)
        return std::nullopt;
    tag.name = markup.mid(nameStart, index - nameStart);
    // Only an opening "br" may have spaces and a slash before the ">": "<br />" is a tag, while
    // "<w />" stays plain text.
    if (!tag.closing && tag.name == QLatin1String("br")) {
        while (index < markup.size() && markup[index] == u' ')
            ++index;
        if (index < markup.size() && markup[index] == u'/')
            ++index;
    }
    if (index >= markup.size() || markup[index] != u'>')
        return std::nullopt;
    // For "<w>" at position 6, index stands on the ">" at 8, so the length is 8 + 1 - 6 = 3.
    tag.length = index + 1 - position;
    return tag;
}

struct Entity {
    const char* markup;
    QChar character;
};

constexpr Entity entities[] = { { "&amp;", u'&' }, { "&lt;", u'<' }, { "&gt;", u'>' } };

} // namespace

MarkupParser::Result MarkupParser::parse(const QString& markup)
{
    struct OpenRange {
        QString tag;
        int start;
        int order;
    };
    struct ClosedRange {
        TaggedRange range;
        int order;
    };

    Result result;
    QList<OpenRange> open;
    QList<ClosedRange> closed;
    int openings = 0;
    const auto textLength = [&] { return int(result.text.size()); };

    qsizetype position = 0;
    while (position < markup.size()) {
        const QChar c = markup[position];
        if (c == u'<') {
            if (const std::optional<Tag> tag = tagAt(markup, position)) {
                if (!tag->closing && tag->name == QLatin1String("br")) {
                    result.text += u'\n';
                } else if (!tag->closing) {
                    open.append({ tag->name, textLength(), openings++ });
                } else {
                    // Searching backwards finds the nearest open range, and ranges opened after it
                    // stay open. "<a>x<b>y</a>z</b>" gives "xyz" with a at 0, length 2, and b at
                    // 1, length 2.
                    const auto match = std::find_if(open.rbegin(), open.rend(),
                        [&](const OpenRange& range) { return range.tag == tag->name; });
                    if (match != open.rend()) {
                        closed.append(
                            { { match->tag, match->start, textLength() - match->start }, match->order });
                        // std::next(match).base() is the forward iterator to the same element. The
                        // erase comes last because it invalidates match.
                        open.erase(std::next(match).base());
                    }
                }
                position += tag->length;
                continue;
            }
        } else if (c == u'&') {
            const auto entity
                = std::find_if(std::begin(entities), std::end(entities), [&](const Entity& entity) {
                      return QStringView(markup).mid(position).startsWith(QLatin1String(entity.markup));
                  });
            if (entity != std::end(entities)) {
                // The decoded character is not scanned again, so "&amp;lt;" gives the text "&lt;"
                // and not "<".
                result.text += entity->character;
                position += qsizetype(qstrlen(entity->markup));
                continue;
            }
        }
        result.text += c;
        ++position;
    }
    for (const OpenRange& range : open)
        closed.append({ { range.tag, range.start, textLength() - range.start }, range.order });

    // An inner range usually closes before its outer one, so closing order would put it first.
    // Order numbers are unique, so an unstable sort is enough.
    std::sort(closed.begin(), closed.end(),
        [](const ClosedRange& a, const ClosedRange& b) { return a.order < b.order; });
    for (const ClosedRange& range : closed)
        result.ranges.append(range.range);
    return result;
}
