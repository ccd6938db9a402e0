#pragma once

#include "Space_Atlas/controls/PathComponentCell.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <vector>

// A row of path components, one per folder level, separated by the path arrow. Setting a
// URL shows it from the root of its volume, each component with its display name and
// icon; the update operations of derived controls build the components themselves.
class PathControl : public QWidget {
    Q_OBJECT
public:
    using ComponentCellFactory = std::function<PathComponentCellPtr()>;
    static constexpr qreal separatorWidth = 12.0;

    explicit PathControl(QWidget* parent = nullptr);

    virtual QUrl url() const { return m_url; }
    virtual void setUrl(const QUrl& url);

    const std::vector<PathComponentCellPtr>& pathComponentCells() const { return m_cells; }
    void setPathComponentCells(std::vector<PathComponentCellPtr> cells);
    // The titles, in order.
    QStringList titles() const;

    // The kind of cell that setUrl() makes; plain components by default.
    void setComponentCellFactory(ComponentCellFactory factory) { m_factory = std::move(factory); }

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    PathComponentCellPtr makeCell() const;

    // The update operations of derived controls: the whole path of the URL, or the base
    // followed by the URL's folders below it. A URL that is not at or below the base
    // shows its whole path. A URL without a path becomes the control's URL instead.
    void updateCellsWithUrl(const QUrl& url, bool withIcons);
    void updateCellsWithUrl(const QUrl& url, const QUrl& baseUrl, bool withIcons);
    // Plain components (whatever the factory makes) titled with the paths' display names.
    static std::vector<PathComponentCellPtr> componentCellsFor(const QStringList& paths, bool withIcons);

private:
    QUrl m_url;
    std::vector<PathComponentCellPtr> m_cells;
    ComponentCellFactory m_factory;
    QColor m_textColor;
};
