/*
 * Shows a path as a row of components and reports clicks on them. setUrl() and the update
 * operations turn a path into components and hand them to setPathComponentCells(), which replaces
 * the row and requests a new layout and a repaint. Positions are not stored: componentFrames()
 * works them out from the component sizes, and painting and hit testing both use it, so a click
 * lands on what is drawn.
 */
#include "Space_Atlas/controls/PathControl.h"

#include "Space_Atlas/controls/PathDisplayNames.h"
#include "VLCocoaPackage/FontSmoothing.h"
#include "VLCocoaPackage/Image.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

PathControl::PathControl(QWidget* parent)
    : QWidget(parent)
    , m_textColor(palette().color(QPalette::WindowText))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PathControl::setUrl(const QUrl& url)
{
    m_url = url;
    std::vector<PathComponentCellPtr> cells;
    const QString path = url.toLocalFile();
    // A URL without a local path is still stored, but leaves the row empty.
    if (!path.isEmpty()) {
        const QString root = PathDisplayNames::volumeRoot(path);
        QFileIconProvider icons;
        for (const QString& prefix : PathDisplayNames::prefixes(path)) {
            // Skips the folders above the volume: with a volume at /media/disk, the path
            // /media/disk/a keeps only /media/disk and /media/disk/a.
            if (prefix.size() < root.size())
                continue;
            PathComponentCellPtr cell = makeCell();
            cell->setTitle(PathDisplayNames::displayName(prefix));
            cell->setUrl(QUrl::fromLocalFile(prefix));
            cell->setImage(icons.icon(QFileInfo(prefix)));
            cells.push_back(std::move(cell));
        }
    }
    setPathComponentCells(std::move(cells));
}

void PathControl::setPathComponentCells(std::vector<PathComponentCellPtr> cells)
{
    m_cells = std::move(cells);
    // The pressed component may no longer be in the row, so a press in progress is forgotten. The
    // last clicked one stays readable.
    m_pressedPathItem = nullptr;
    updateGeometry();
    update();
}

QStringList PathControl::titles() const
{
    QStringList result;
    for (const PathComponentCellPtr& cell : m_cells)
        result.append(cell->title());
    return result;
}

void PathControl::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

qreal PathControl::leadingInset() const
{
    if (m_cells.empty())
        return 0;
    const QRectF frame(0, 0, m_cells.front()->cellSize(font()).width(), height());
    // Without an icon, a custom-spaced title starts at -3, which gives an inset of 3; a plain
    // title starts at 0 and needs none.
    return std::max<qreal>(0, -m_cells.front()->titleRectForBounds(frame, font()).left());
}

void PathControl::setPathCell(std::shared_ptr<const PathCell> cell)
{
    m_pathCell = std::move(cell);
    // Components already in the row are kept; the new factory takes effect at the next setUrl().
    update();
}

PathComponentCellPtr PathControl::makeCell() const
{
    // The first call returns the factory, the second makes the component.
    return m_pathCell ? m_pathCell->pathComponentCellClass()() : std::make_shared<PathComponentCell>();
}

QSize PathControl::sizeHint() const
{
    qreal width = leadingInset();
    qreal height = fontMetrics().height();
    for (const PathComponentCellPtr& cell : m_cells) {
        const QSizeF size = cell->cellSize(font());
        width += size.width();
        height = std::max(height, size.height());
    }
    // Inset, widths and separators must add up as in componentFrames(), or the last component
    // would not fit the suggested width.
    for (size_t i = 1; i < m_cells.size(); ++i)
        width += m_cells[i]->drawsOwnSeparator() ? 0 : separatorWidth;
    return QSize(qCeil(width), qCeil(height));
}

std::vector<QRectF> PathControl::componentFrames() const
{
    std::vector<QRectF> frames;
    frames.reserve(m_cells.size());
    qreal x = leadingInset();
    for (const PathComponentCellPtr& cell : m_cells) {
        // Plain components 50 and 60 wide, without an inset, get frames at 0 and 62, and the row
        // ends at 122.
        if (!frames.empty() && !cell->drawsOwnSeparator())
            x += separatorWidth;
        const qreal width = cell->cellSize(font()).width();
        frames.emplace_back(x, 0, width, height());
        x += width;
    }
    return frames;
}

PathComponentCellPtr PathControl::componentAt(const QPointF& point) const
{
    const std::vector<QRectF> frames = componentFrames();
    // A point on a separator between frames hits nothing. Where two frames touch, the earlier
    // component wins, since QRectF counts its edges as inside.
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].contains(point))
            return m_cells[i];
    return nullptr;
}

void PathControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressedPathItem = componentAt(event->position());
}

void PathControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const PathComponentCellPtr released = componentAt(event->position());
    // The result is null when the release hits another component or none. The signal is emitted
    // even then, so receivers must check clickedPathItem().
    m_clickedPathItem = released == m_pressedPathItem ? released : nullptr;
    m_pressedPathItem = nullptr;
    Q_EMIT pathItemClicked();
}

void PathControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto drawPath = [&] {
        const ImagePtr arrow = Image::named(QStringLiteral("path_arrow"));
        const std::vector<QRectF> frames = componentFrames();
        for (size_t i = 0; i < frames.size(); ++i) {
            const QRectF& frame = frames[i];
            // Frames run from left to right, so the ones after this are out of view too.
            if (frame.left() > width())
                break;
            if (i > 0 && !m_cells[i]->drawsOwnSeparator() && arrow) {
                const QSizeF size = arrow->size();
                // Centres the arrow in the separator before the frame: one 8 wide starts 10 points
                // left of the frame.
                arrow->draw(painter,
                    QRectF(frame.left() - separatorWidth + (separatorWidth - size.width()) / 2,
                        (height() - size.height()) / 2, size.width(), size.height()));
            }
            m_cells[i]->drawInView(painter, frame, *this);
        }
    };
    if (m_pathCell && m_pathCell->drawsUnsmoothed())
        GraphicsContext::drawWithDisabledFontSmoothing(&painter, drawPath);
    else
        drawPath();
}

std::vector<PathComponentCellPtr> PathControl::componentCellsFor(const QStringList& paths, bool withIcons)
{
    std::vector<PathComponentCellPtr> cells;
    QFileIconProvider icons;
    for (const QString& path : paths) {
        auto cell = std::make_shared<PathComponentCell>();
        cell->setTitle(PathDisplayNames::displayName(path));
        cell->setUrl(QUrl::fromLocalFile(path));
        if (withIcons)
            cell->setImage(icons.icon(QFileInfo(path)));
        cells.push_back(std::move(cell));
    }
    return cells;
}

void PathControl::updateCellsWithUrl(const QUrl& url, bool withIcons)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path.isEmpty()) {
        // setUrl() is virtual, so a derived control's own version runs here.
        setUrl(url);
        return;
    }
    // Only the row changes; the stored URL stays what setUrl() last made it.
    setPathComponentCells(componentCellsFor(PathDisplayNames::prefixes(path), withIcons));
}

void PathControl::updateCellsWithUrl(const QUrl& url, const QUrl& baseUrl, bool withIcons)
{
    const QString path = QDir::cleanPath(url.toLocalFile());
    const QString base = QDir::cleanPath(baseUrl.toLocalFile());
    // The added slash keeps /a/bc from counting as below /a/b. The root needs its own test, since
    // adding a slash to it would give two.
    const bool below = !path.isEmpty() && !base.isEmpty()
        && (path == base || base == QLatin1String("/") || path.startsWith(base + u'/'));
    if (!below) {
        updateCellsWithUrl(url, withIcons);
        return;
    }
    QStringList paths { base };
    const QStringList prefixes = PathDisplayNames::prefixes(path);
    const QStringList basePrefixes = PathDisplayNames::prefixes(base);
    // For the base /a/b and the path /a/b/c/d there are 3 and 5 prefixes, so /a/b/c and /a/b/c/d
    // follow the base. Equal paths add nothing.
    for (qsizetype i = basePrefixes.size(); i < prefixes.size(); ++i)
        paths.append(prefixes[i]);
    setPathComponentCells(componentCellsFor(paths, withIcons));
}
