#pragma once

#include <QIcon>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <memory>

class PathControl;
class QFont;
class QPainter;

// One component of a path control: a title (the display name of its folder), the
// folder's URL and an optional icon, drawn without font smoothing.
class PathComponentCell {
public:
    static constexpr qreal iconSize = 16.0;
    static constexpr qreal iconTitleGap = 3.0;

    virtual ~PathComponentCell() = default;

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    const QUrl& url() const { return m_url; }
    void setUrl(const QUrl& url) { m_url = url; }
    const QIcon& image() const { return m_image; }
    void setImage(const QIcon& image) { m_image = image; }

    // The icon and the title side by side, one point wider than they measure.
    virtual QSizeF cellSize(const QFont& font) const;
    virtual QRectF titleRectForBounds(const QRectF& bounds, const QFont& font) const;
    virtual void draw(QPainter& painter, const QRectF& frame, const QFont& font, const QColor& color) const;
    // Whether the component draws the separator before it itself.
    virtual bool drawsOwnSeparator() const { return false; }
    // Drawing as a component of `view`; the plain drawing by default.
    virtual void drawInView(QPainter& painter, const QRectF& frame, const PathControl& view) const;

private:
    QString m_title;
    QUrl m_url;
    QIcon m_image;
};

using PathComponentCellPtr = std::shared_ptr<PathComponentCell>;
