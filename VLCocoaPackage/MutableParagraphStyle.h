#pragma once

#include "VLCocoaPackage/TextAttributes.h"

#include <QTextBlockFormat>

// The paragraph settings of styled titles, kept as one object that several text
// generators share. It becomes the paragraph format of the text they make.
class MutableParagraphStyle {
public:
    using TextAlignment = TextAttributes::TextAlignment;
    using LineBreakMode = TextAttributes::LineBreakMode;

    // The system's default paragraph: natural alignment, no indents, word wrapping.
    static MutableParagraphStyle defaultParagraphStyle() { return MutableParagraphStyle(); }
    // Takes every setting of `other`.
    void setParagraphStyle(const MutableParagraphStyle& other) { *this = other; }

    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment) { m_alignment = alignment; }
    qreal headIndent() const { return m_headIndent; }
    void setHeadIndent(qreal indent) { m_headIndent = indent; }
    qreal firstLineHeadIndent() const { return m_firstLineHeadIndent; }
    void setFirstLineHeadIndent(qreal indent) { m_firstLineHeadIndent = indent; }
    // A negative value keeps lines that far from the trailing edge.
    qreal tailIndent() const { return m_tailIndent; }
    void setTailIndent(qreal indent) { m_tailIndent = indent; }
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode) { m_lineBreakMode = mode; }
    float tighteningFactorForTruncation() const { return m_tighteningFactorForTruncation; }
    void setTighteningFactorForTruncation(float factor) { m_tighteningFactorForTruncation = factor; }
    bool allowsDefaultTighteningForTruncation() const { return m_allowsDefaultTighteningForTruncation; }
    void setAllowsDefaultTighteningForTruncation(bool allows)
    {
        m_allowsDefaultTighteningForTruncation = allows;
    }

    // Alignment and indents as Qt's block settings; the wrapping modes wrap, the others
    // keep one line, which the drawing clips or elides on the side the mode names.
    QTextBlockFormat blockFormat() const;

    static Qt::Alignment qtAlignment(TextAlignment alignment);
    // The line-break mode a paragraph format carries (word wrapping when none).
    static LineBreakMode lineBreakMode(const QTextBlockFormat& format);

    bool operator==(const MutableParagraphStyle&) const = default;

private:
    TextAlignment m_alignment = TextAlignment::Natural;
    qreal m_headIndent = 0;
    qreal m_firstLineHeadIndent = 0;
    qreal m_tailIndent = 0;
    LineBreakMode m_lineBreakMode = LineBreakMode::ByWordWrapping;
    float m_tighteningFactorForTruncation = 0.05f;
    bool m_allowsDefaultTighteningForTruncation = false;
};
