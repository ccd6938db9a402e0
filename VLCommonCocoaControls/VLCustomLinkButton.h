#pragma once

#include "foundation/gui/AttributedString.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QAbstractButton>
#include <QColor>
#include <QUrl>

#include <memory>
#include <optional>

// A button showing its title as a styled link under a pointing-hand cursor. It carries the
// URL its owner opens; it opens nothing itself.
class VLCustomLinkButton : public QAbstractButton {
public:
    explicit VLCustomLinkButton(QWidget* parent = nullptr);

    // Stores the style, colour and URL; the present title keeps its look until the next
    // title is set.
    void configure(std::shared_ptr<const AttributedStringGenerator> style, std::optional<QColor> color,
        std::optional<QUrl> url);

    std::optional<QUrl> url() const { return m_url; }
    std::optional<QColor> color() const { return m_color; }
    const std::shared_ptr<const AttributedStringGenerator>& linkStyle() const { return m_style; }

    QString title() const { return text(); }
    void setTitle(const QString& title);
    // What is drawn: the styled title, or the plain title without a style.
    const AttributedString& attributedTitle() const { return m_attributedTitle; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QUrl> m_url;
    std::optional<QColor> m_color;
    std::shared_ptr<const AttributedStringGenerator> m_style;
    AttributedString m_attributedTitle;
};
