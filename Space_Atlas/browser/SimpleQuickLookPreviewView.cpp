/*
 * Shows one item by loading it in two steps: the icon and facts are gathered at once, while the
 * content is read on the thread pool and handed back through the application's event queue.
 * setPreviewItem caches the item and loads it if the view can show it; otherwise a parent change
 * or showWaitingItem can bring it later. Each load raises m_generation, and a result with an older
 * number is dropped. paintEvent draws by the kind of content, with paintFacts for the kind none.
 */
#include "Space_Atlas/browser/SimpleQuickLookPreviewView.h"

#include "Space_Atlas/browser/PreviewContentReader.h"
#include "Space_Atlas/browser/PreviewIcons.h"
#include "Space_Atlas/browser/VLPreviewItem.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "platform/LocalPath.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace {

constexpr int maximumIconSide = 128;
// Smaller than this the icon says nothing; the lines keep the room.
constexpr int minimumIconSide = 16;
constexpr int factsGap = 8;

// The name comes first because paintFacts drops lines from the end when room is short. A
// VLPreviewItem brings its own name and size, so it keeps these two lines when the file is gone;
// kind and date need the file.
QStringList factsOf(const PreviewItem& item, const QString& path)
{
    const QFileInfo info(path);
    QStringList facts;
    const auto* described = dynamic_cast<const VLPreviewItem*>(&item);
    facts << (described ? described->displayName() : info.fileName());
    if (info.exists()) {
        const QString kind = QMimeDatabase().mimeTypeForFile(info).comment();
        if (!kind.isEmpty())
            facts << kind;
    }
    if (described)
        facts << Geometrics::convertToStringFromFileSize(described->itemSize());
    else if (info.isFile())
        facts << Geometrics::convertToStringFromFileSize(info.size());
    if (info.exists())
        facts << QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    return facts;
}

} // namespace

SimpleQuickLookPreviewView::SimpleQuickLookPreviewView(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool SimpleQuickLookPreviewView::canShow() const
{
    // Both sides must exceed 50: a view of 50 x 200 waits, one of 51 x 51 shows.
    return parentWidget() && width() > minimumSide && height() > minimumSide;
}

void SimpleQuickLookPreviewView::setPreviewItem(const ItemPtr& item)
{
    m_cachedItem = item;
    if (canShow())
        load(item);
}

void SimpleQuickLookPreviewView::showWaitingItem()
{
    // Compares with the shown item, so repeated calls do not read the same file again.
    if (m_cachedItem && m_cachedItem != m_shownItem)
        setPreviewItem(m_cachedItem);
}

void SimpleQuickLookPreviewView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Loads the cached item even if it was already shown, so moving the view to another parent
    // reads the file again.
    if (event->type() == QEvent::ParentChange && m_cachedItem && canShow())
        load(m_cachedItem);
}

void SimpleQuickLookPreviewView::load(const ItemPtr& item)
{
    m_shownItem = item;
    m_content = PreviewContent();
    m_icon = QIcon();
    m_facts.clear();
    // showContent compares m_generation on the main thread; m_wanted carries the same number to
    // the workers, which share its ownership and so can read it after the view is gone.
    const quint64 generation = ++m_generation;
    m_wanted->store(generation);
    const QUrl url = item ? item->previewItemURL() : QUrl();
    m_loading = !url.isEmpty();
    if (!url.isEmpty()) {
        const QString path = url.toLocalFile();
        // The content is read by the path's bytes; the text serves the icon and the facts shown.
        const QByteArray bytes = LocalPath::fromUrl(url);
        m_icon = PreviewIcons::iconForFile(path);
        m_facts = factsOf(*item, path);
        // The worker only passes the guard along; it is tested on the main thread, where widgets
        // are destroyed.
        QPointer<SimpleQuickLookPreviewView> guard(this);
        QThreadPool::globalInstance()->start([guard, generation, bytes, wanted = m_wanted] {
            // Moving quickly through a list leaves reads behind that nobody will see.
            if (wanted->load() != generation)
                return;
            const PreviewContent content = PreviewContentReader::read(bytes);
            // Posted to the application, not the view, which may be destroyed while the file is
            // read.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, generation, content] {
                    if (guard)
                        guard->showContent(generation, content);
                },
                Qt::QueuedConnection);
        });
    }
    update();
}

void SimpleQuickLookPreviewView::showContent(quint64 generation, const PreviewContent& content)
{
    if (generation != m_generation)
        return;
    m_content = content;
    m_loading = false;
    update();
}

void SimpleQuickLookPreviewView::paintEvent(QPaintEvent*)
{
    if (!m_shownItem)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect().adjusted(8, 8, -8, -8);
    if (m_shownItem->previewItemURL().isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_shownItem->previewItemTitle());
        return;
    }
    switch (m_content.kind) {
    case PreviewContent::Kind::image: {
        QSize size = m_content.image.size();
        // Small pictures are enlarged too: 20 x 10 in an area of 200 x 200 becomes 200 x 100.
        size.scale(area.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(area.center());
        painter.drawImage(target, m_content.image);
        return;
    }
    case PreviewContent::Kind::text: {
        painter.fillRect(area, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        painter.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // Lines are not wrapped, so long ones and those below the area are cut off here.
        painter.setClipRect(area);
        painter.drawText(area.adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop, m_content.text);
        return;
    }
    case PreviewContent::Kind::none:
        paintFacts(painter, area);
        return;
    }
}

void SimpleQuickLookPreviewView::paintFacts(QPainter& painter, const QRect& area)
{
    // The lines that fit under each other, each cut at the tail; the icon takes what is left
    // above them, so neither is ever drawn over the other or past the view.
    const QFontMetrics metrics(painter.font());
    const int lineHeight = metrics.height();
    // Counts whole lines; max keeps a view smaller than its margins from giving a negative count.
    const int lineCount = std::min(int(m_facts.size()), std::max(area.height(), 0) / lineHeight);
    const int textHeight = lineCount * lineHeight;
    // With four lines of 16 in an area 100 high and wide enough, the icon gets 100 - 64 - 8 = 28.
    // At 84 high 12 would be left, less than 16, so the icon is dropped and the lines are centred
    // alone.
    int side = std::min({ area.width(), area.height() - textHeight - factsGap, maximumIconSide });
    if (side < minimumIconSide)
        side = 0;
    const int blockHeight = side + (side > 0 && lineCount > 0 ? factsGap : 0) + textHeight;
    int top = area.top() + (area.height() - blockHeight) / 2;
    if (side > 0) {
        m_icon.paint(&painter, QRect(area.center().x() - side / 2, top, side, side));
        top += side + factsGap;
    }
    painter.setPen(palette().color(QPalette::WindowText));
    for (int line = 0; line < lineCount; ++line) {
        const QString shown = metrics.elidedText(m_facts.at(line), Qt::ElideRight, area.width());
        painter.drawText(QRect(area.left(), top + line * lineHeight, area.width(), lineHeight),
            Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
}

void SimpleQuickLookPreviewView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (m_doubleClickAction)
        m_doubleClickAction();
}
