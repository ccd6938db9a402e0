#pragma once

#include "Space_Atlas/browser/FileSystemPreviewItem.h"
#include "Space_Atlas/browser/PreviewLoader.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class PreviewImageView;
class PreviewInfoTable;
class PreviewTextLabel;
class QGridLayout;
class ShowInFinderButton;
class SimpleQuickLookPreviewView;

// The preview panel beside the lists: for the selected items a picture (the live preview
// of one previewable item, else the pictures of the first two items stacked at a slight
// angle), the name or the number of items, the kind and total size, the information table
// and, for a single item, a button that shows it in the file manager.
//
// Use: make one per list, place it, and call configureWithItems with the selection each time
// it changes. An empty list only hides the button; the rest keeps the earlier items.
//
// The dates of up to datesReadInPlace items are read at once; those of more (a whole large
// folder selected) on a worker thread, shown when read, while the window goes on answering.
class PreviewViewController : public QWidget {
public:
    static constexpr double pictureAngleStep = 8.57;
    static constexpr std::size_t datesReadInPlace = 1000;

    explicit PreviewViewController(QWidget* parent = nullptr);
    ~PreviewViewController() override;

    void configureWithItems(const std::vector<ItemRef>& items);
    const std::vector<ItemRef>& items() const { return m_items; }

    // Reveals the single item in the file manager; nothing without items.
    void onShowInFinderPressed();

    // The parts, for the lists that place the panel and for tests.
    QWidget* previewContainer() const { return m_previewContainer; }
    SimpleQuickLookPreviewView* previewView() const { return m_previewView; }
    bool isShowingLive() const;
    const std::vector<PreviewImageView*>& imagesViews() const { return m_imagesViews; }
    PreviewTextLabel* fileNameLabel() const { return m_fileNameLabel; }
    PreviewTextLabel* typeAndSizeLabel() const { return m_typeAndSizeLabel; }
    PreviewTextLabel* informationLabel() const { return m_informationLabel; }
    PreviewInfoTable* tableView() const { return m_tableView; }
    ShowInFinderButton* showInFinderBtn() const { return m_showInFinderBtn; }
    PreviewLoader& loader() { return m_loader; }

    // The kind and size line of `items`.
    static QString kindAndSizeText(const std::vector<ItemRef>& items);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::shared_ptr<FileSystemPreviewItem>> previewItemsFor(
        const std::vector<ItemRef>& items) const;
    const std::vector<PreviewImageView*>& imageViews(int count);
    void showLive(const std::shared_ptr<FileSystemPreviewItem>& item);
    void showPictures();
    void showInformation(const std::vector<ItemRef>& items);

    PreviewLoader m_loader;
    // The number of the latest information asked for; a read for an earlier one is dropped.
    std::shared_ptr<std::atomic<quint64>> m_wantedInformation = std::make_shared<std::atomic<quint64>>(0);
    std::vector<ItemRef> m_items;
    // One for each of the first items (those the pictures show), kept while the item stays
    // among them so a picture view knows it again.
    std::vector<std::shared_ptr<FileSystemPreviewItem>> m_previewItems;
    std::vector<PreviewImageView*> m_imagesViews;

    QWidget* m_previewContainer;
    QGridLayout* m_previewLayout;
    // Hidden while pictures are shown.
    SimpleQuickLookPreviewView* m_previewView;
    PreviewTextLabel* m_fileNameLabel;
    PreviewTextLabel* m_typeAndSizeLabel;
    PreviewTextLabel* m_informationLabel;
    PreviewInfoTable* m_tableView;
    ShowInFinderButton* m_showInFinderBtn;
};
