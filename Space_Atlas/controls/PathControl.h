#pragma once

#include "Space_Atlas/controls/PathCell.h"
#include "Space_Atlas/controls/PathComponentCell.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <vector>

// A row of path components, one per folder level, separated by the path arrow. Setting a
// URL shows it from the root of its volume, each component with its display name and
// icon; the update operations of derived controls build the components themselves.
// A left click released over the component it was pressed on reports pathItemClicked();
// the component stays readable as clickedPathItem() until the next click.
class PathControl : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal separatorWidth = 12.0;

    explicit PathControl(QWidget* parent = nullptr);

    virtual QUrl url() const { return m_url; }
    virtual void setUrl(const QUrl& url);

    const std::vector<PathComponentCellPtr>& pathComponentCells() const { return m_cells; }
    void setPathComponentCells(std::vector<PathComponentCellPtr> cells);
    // The titles, in order.
    QStringList titles() const;

    // The kind of component that setUrl() makes and how the path is drawn; plain
    // components, drawn as they are, by default.
    const std::shared_ptr<const PathCell>& pathCell() const { return m_pathCell; }
    void setPathCell(std::shared_ptr<const PathCell> cell);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    // Where each component is drawn, in order (separators between them left out).
    std::vector<QRectF> componentFrames() const;
    // The component of the last click, null when it hit none.
    const PathComponentCellPtr& clickedPathItem() const { return m_clickedPathItem; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void pathItemClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    PathComponentCellPtr makeCell() const;
    // Room before the first component for a title drawn left of its cell.
    qreal leadingInset() const;

    // The update operations of derived controls: the whole path of the URL, or the base
    // followed by the URL's folders below it. A URL that is not at or below the base
    // shows its whole path. A URL without a path becomes the control's URL instead.
    void updateCellsWithUrl(const QUrl& url, bool withIcons);
    void updateCellsWithUrl(const QUrl& url, const QUrl& baseUrl, bool withIcons);
    // Plain components (whatever the factory makes) titled with the paths' display names.
    static std::vector<PathComponentCellPtr> componentCellsFor(const QStringList& paths, bool withIcons);

private:
    PathComponentCellPtr componentAt(const QPointF& point) const;

    QUrl m_url;
    PathComponentCellPtr m_pressedPathItem;
    PathComponentCellPtr m_clickedPathItem;
    std::vector<PathComponentCellPtr> m_cells;
    std::shared_ptr<const PathCell> m_pathCell;
    QColor m_textColor;
};
