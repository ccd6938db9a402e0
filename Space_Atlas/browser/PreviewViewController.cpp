/*
 * Turns a selection into the contents of the preview panel. configureWithItems stores the
 * selection, refreshes the preview items of its first two entries, starts the information table,
 * and then chooses between the live view and the stacked pictures, which share one grid cell.
 * Large selections have their dates read on a pool thread, and the result comes back through the
 * main queue. A shared counter ties each read to the selection that asked for it, so a late result
 * cannot replace newer rows.
 */
#include "Space_Atlas/browser/PreviewViewController.h"

#include "Space_Atlas/browser/PreviewImageView.h"
#include "Space_Atlas/browser/PreviewInfoTable.h"
#include "Space_Atlas/browser/PreviewParametersList.h"
#include "Space_Atlas/browser/PreviewTextLabel.h"
#include "Space_Atlas/browser/SimpleQuickLookPreviewView.h"
#include "Space_Atlas/controls/ShowInFinderButton.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/PreviewLocalizable.h"
#include "foundation/gui/FinderReveal.h"
#include "platform/MainQueue.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QMimeDatabase>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

#include <cstdlib>
#include <span>

#include <unordered_map>

namespace {

constexpr int containerMinimumHeight = 180;

// A broken symbolic link fails exists() but passes isSymLink(), so it still gets a kind. A path
// with nothing behind it gives an empty string, on which kindAndSizeText shows the size alone.
QString kindOfPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !(info.exists() || info.isSymLink()))
        return QString();
    return QMimeDatabase().mimeTypeForFile(info).comment();
}

} // namespace

PreviewViewController::PreviewViewController(QWidget* parent)
    : QWidget(parent)
    , m_previewContainer(new QWidget(this))
    , m_previewLayout(new QGridLayout(m_previewContainer))
    , m_previewView(new SimpleQuickLookPreviewView(m_previewContainer))
    , m_fileNameLabel(new PreviewTextLabel(this))
    , m_typeAndSizeLabel(new PreviewTextLabel(this))
    , m_informationLabel(new PreviewTextLabel(this))
    , m_tableView(new PreviewInfoTable(this))
    , m_showInFinderBtn(new ShowInFinderButton(this))
{
    m_previewContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_previewLayout->setContentsMargins(0, 0, 0, 0);
    // The picture asks for this height but, unlike a widget's own minimum, the layout may
    // give it less: a panel shorter than it asks shrinks the picture instead of pushing it
    // over the name and kind below.
    m_previewLayout->setRowMinimumHeight(0, containerMinimumHeight);
    // Every picture and the live view share the one cell: they are stacked, not laid out.
    m_previewLayout->addWidget(m_previewView, 0, 0);
    m_previewView->hide();
    m_previewView->installEventFilter(this);
    // The live view's caption lies on the panel, in the panel's callout colour.
    QPalette livePalette = m_previewView->palette();
    livePalette.setColor(QPalette::WindowText, FigmaColor(FigmaColor::text_callout__56percents_).color());
    m_previewView->setPalette(livePalette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(6);
    // The container alone has a stretch factor, so spare height goes to the picture before the
    // rows below.
    layout->addWidget(m_previewContainer, 1);
    layout->addSpacing(8);
    layout->addWidget(m_fileNameLabel);
    layout->addWidget(m_typeAndSizeLabel);
    layout->addSpacing(12);
    layout->addWidget(m_informationLabel);
    layout->addWidget(m_tableView);
    layout->addSpacing(8);
    layout->addWidget(m_showInFinderBtn, 0, Qt::AlignHCenter);

    m_showInFinderBtn->awakeFromNib();
    m_showInFinderBtn->setTitle(PreviewLocalizable::showInFinderButtonTitle());
    m_showInFinderBtn->hide();
    connect(
        m_showInFinderBtn, &ShowInFinderButton::clicked, this, &PreviewViewController::onShowInFinderPressed);
}

PreviewViewController::~PreviewViewController() = default;

bool PreviewViewController::eventFilter(QObject* watched, QEvent* event)
{
    // The panel may be configured before it is laid out; the live view shows its item once
    // it has its size.
    if (watched == m_previewView && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        m_previewView->showWaitingItem();
    return QWidget::eventFilter(watched, event);
}

// isHidden reads the view's own flag, so the answer holds while the panel itself is not on screen;
// isVisible would be false then.
bool PreviewViewController::isShowingLive() const
{
    return !m_previewView->isHidden();
}

// Matches earlier preview items by the address of their tree item, so an item that stays among the
// first two keeps its object. Going from A, B to B, C reuses the one for B and makes one for C.
std::vector<std::shared_ptr<FileSystemPreviewItem>> PreviewViewController::previewItemsFor(
    const std::vector<ItemRef>& items) const
{
    std::unordered_map<const FileSystemItem*, std::shared_ptr<FileSystemPreviewItem>> kept;
    kept.reserve(m_previewItems.size());
    for (const auto& previous : m_previewItems)
        kept.emplace(previous->item().get(), previous);
    std::vector<std::shared_ptr<FileSystemPreviewItem>> made;
    const std::size_t shown = std::min<std::size_t>(items.size(), 2);
    made.reserve(shown);
    for (const ItemRef& item : std::span(items).first(shown)) {
        const auto found = kept.find(item.get());
        made.push_back(found != kept.end() ? found->second : std::make_shared<FileSystemPreviewItem>(item));
    }
    return made;
}

void PreviewViewController::configureWithItems(const std::vector<ItemRef>& items)
{
    // Set before the early returns: m_items starts empty, so a first call with an empty list would
    // otherwise leave the heading without text.
    m_informationLabel->setText(PreviewLocalizable::informationTitle(),
        *TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style26));
    // The same items in the same order end here, which spares a new read of the dates and leaves
    // the current picture alone.
    if (items == m_items)
        return;
    m_items = items;
    m_showInFinderBtn->setVisible(items.size() == 1);
    // From here on m_items is empty while m_previewItems still holds the earlier entries, so the
    // two can differ in length. The information counter is not raised either, so a read under way
    // for the earlier items still fills the table.
    if (items.empty())
        return;
    // Needed before the steps below, which take the pictures, the preview type and the name from
    // m_previewItems.
    m_previewItems = previewItemsFor(items);

    showInformation(items);
    if (items.size() == 1 && m_previewItems.front()->previewType() == PreviewType::thumbnail)
        showLive(m_previewItems.front());
    else
        showPictures();

    const QString name = items.size() == 1 ? m_previewItems.front()->displayName()
                                           : PreviewLocalizable::itemsCountText(int(items.size()));
    m_fileNameLabel->setText(name,
        *TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style33));
    m_typeAndSizeLabel->setText(kindAndSizeText(items),
        *TextStyleApplierGenerator::generate(FigmaColor::text_callout__56percents_, FigmaTextStyle::style19));
}

void PreviewViewController::showInformation(const std::vector<ItemRef>& items)
{
    // Raised for small selections too, so that a background read still running for an earlier
    // large one cannot overwrite the rows set in place.
    const quint64 generation = ++*m_wantedInformation;
    PreviewParametersList::Sources sources = PreviewParametersList::sourcesOf(items);
    if (items.size() <= datesReadInPlace) {
        m_tableView->setInfo(PreviewParametersList(sources));
        return;
    }
    m_tableView->setInfo(PreviewParametersList::whileReading(sources));
    // The worker only carries this pointer along; it is tested and used on the main queue. What
    // the worker itself reads is the counter, which it shares ownership of, so the panel may be
    // destroyed during the read.
    QPointer<PreviewViewController> guard(this);
    QThreadPool::globalInstance()->start(
        [guard, generation, wanted = m_wantedInformation, sources = std::move(sources)] {
            // A selection changed again meanwhile makes this read one nobody will see.
            if (wanted->load() != generation)
                return;
            PreviewParametersList read(sources);
            // The number is compared again on arrival because the selection may have changed
            // during the read: if read 5 ends after 6 was asked for, its rows are dropped.
            platform::MainQueue::async([guard, generation, read = std::move(read)] {
                if (guard && guard->m_wantedInformation->load() == generation)
                    guard->m_tableView->setInfo(read);
            });
        });
}

void PreviewViewController::showPictures()
{
    m_previewView->hide();
    const int count = int(std::min<std::size_t>(m_previewItems.size(), 2));
    const std::vector<PreviewImageView*>& views = imageViews(count);
    for (int index = 0; index < count; ++index)
        views[std::size_t(index)]->setItem(m_previewItems[std::size_t(index)], m_loader);
}

void PreviewViewController::showLive(const std::shared_ptr<FileSystemPreviewItem>& item)
{
    // Asking for zero pictures deletes those in the shared cell, where they would otherwise lie
    // with the live view.
    imageViews(0);
    m_previewView->show();
    // Compared by tree item, not by preview item, since a newly made preview item can stand for
    // the one already shown. Setting it again is skipped in that case.
    const auto* shown = dynamic_cast<const FileSystemPreviewItem*>(m_previewView->cachedPreviewItem().get());
    if (!shown || shown->item() != item->item())
        m_previewView->setPreviewItem(item);
}

// Adds or deletes views at the end until there are `count`, so views that remain are reused with
// their angle and stacking. A negative count is taken as zero. The returned reference is to the
// member itself and changes with the next call.
const std::vector<PreviewImageView*>& PreviewViewController::imageViews(int count)
{
    const std::size_t wanted = std::size_t(std::max(count, 0));
    while (m_imagesViews.size() > wanted) {
        // Deleting the widget also takes it out of its parent and the grid, so only the pointer is
        // left to remove.
        delete m_imagesViews.back();
        m_imagesViews.pop_back();
    }
    while (m_imagesViews.size() < wanted) {
        const int index = int(m_imagesViews.size());
        auto* view = new PreviewImageView(m_previewContainer);
        // Index 0 gives 0 degrees and index 1 gives -8.57; the sign alternates and the size grows
        // with the index.
        view->setAngle((index % 2 == 0 ? 1.0 : -1.0) * index * pictureAngleStep);
        m_previewLayout->addWidget(view, 0, 0);
        // The first item lies on top.
        if (m_imagesViews.empty())
            view->lower();
        else
            view->stackUnder(m_imagesViews.back());
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        view->show();
        // Appended after the stacking, which relies on back() still being the view before this
        // one.
        m_imagesViews.push_back(view);
    }
    return m_imagesViews;
}

QString PreviewViewController::kindAndSizeText(const std::vector<ItemRef>& items)
{
    std::int64_t total = 0;
    int folders = 0;
    for (const ItemRef& item : items) {
        total += item->gettotalsize();
        // Packages are directories on disk but count as documents here: a folder, a package and a
        // plain file make 1 folder and 2 documents.
        if (item->isDir() && !item->isPack())
            ++folders;
    }
    // A negative total is shown by its magnitude.
    const QString size = Geometrics::convertToStringFromFileSize(std::llabs(total));
    if (items.size() == 1) {
        // The function is static and has no m_previewItems to use, so it makes a preview item just
        // to get the URL.
        const QString kind = kindOfPath(FileSystemPreviewItem(items.front()).previewItemURL().toLocalFile());
        return kind.isEmpty() ? size : kind + QStringLiteral(" - ") + size;
    }
    const int documents = int(items.size()) - folders;
    if (folders > 0 && documents == 0)
        return PreviewLocalizable::foldersCountAndSizeText(folders, size);
    if (folders > 0)
        return PreviewLocalizable::foldersDocumentsCountAndSizeText(folders, documents, size);
    return PreviewLocalizable::documentsCountAndSizeText(documents, size);
}

void PreviewViewController::onShowInFinderPressed()
{
    // m_items decides, because m_previewItems keeps its old entries after an empty selection. When
    // m_items is not empty, front() exists, and with several items it is the first one that is
    // revealed.
    if (m_items.empty())
        return;
    const QUrl url = m_previewItems.front()->previewItemURL();
    if (!url.isEmpty())
        FinderReveal::revealInFinderColumnWindow(url);
}
