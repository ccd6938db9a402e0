#pragma once

#include "Space_Atlas/browser/FileCellViewListener.h"
#include "Space_Atlas/browser/SelectionInfoButton.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class ListsCollection;
class QFontMetricsF;
class QPainter;

// The painted cell of a biggest-files row, 43 points high: the checkbox (or the information
// button of a locked item), the icon, the name, the folder that holds the item below it,
// and the size coloured by its level. The list reuses one cell for every row, so
// configure() sets every state it depends on.
class FileCellView {
public:
    static const QString& identifier();
    static constexpr int rowHeight = 43;
    static constexpr double hiddenOpacity = 0.55;

    enum class Part { none, checkbox, infoButton };

    void setListener(std::optional<WeakReference<FileCellViewListener>> listener)
    {
        m_listener = std::move(listener);
    }
    void setCollection(std::optional<WeakReference<ListsCollection>> collection)
    {
        m_collection = std::move(collection);
    }

    // `isScanning`: the list shows the root being scanned, so the checkbox is disabled.
    void configureWithItem(const ItemRef& item, bool isScanning);
    // The item shown, while it lives.
    ItemRef item() const { return m_item.lock(); }

    // The configured state, as painted.
    double contentsAlpha() const { return m_isHiddenItem ? hiddenOpacity : 1.0; }
    bool isCheckboxShown() const { return !m_infoImages; }
    bool isCheckboxEnabled() const { return m_checkboxEnabled; }
    bool isCheckboxOn() const { return m_checkboxOn; }
    const std::optional<SelectionInfoButton::Images>& infoImages() const { return m_infoImages; }
    // The containing folder, empty (and the path hidden) for an item without a path.
    const QString& folderPath() const { return m_folderPath; }
    const QString& pathToolTip() const { return m_fullPath; }
    const QString& name() const { return m_name; }
    const QString& sizeText() const { return m_sizeText; }

    // `buttonState`: the pointer's state over the information button.
    void paint(QPainter& painter, const QRectF& bounds,
        SelectionInfoButton::State buttonState = SelectionInfoButton::State::normal) const;
    Part partAt(const QRectF& bounds, QPointF position) const;
    // The tool tip at a position: the full path over the folder path, else the name.
    QString toolTipAt(const QRectF& bounds, QPointF position) const;
    static QRectF controlRect(const QRectF& bounds);
    // The titles of the folder line as drawn in `width`: the path's components from "/",
    // separated by the path arrow, cut from the left ("…" first) so that the containing folder
    // always shows; that last one alone is cut in its middle when even it does not fit.
    static QStringList shownPathTitles(const QString& folder, const QFontMetricsF& metrics, double width);

    void onCheckBoxBtnPressed();
    std::optional<SelectionInfoButton::Popover> onInfoBtnPressed() const;

private:
    std::optional<WeakReference<FileCellViewListener>> m_listener;
    std::optional<WeakReference<ListsCollection>> m_collection;
    std::weak_ptr<FileSystemItem> m_item;
    bool m_isHiddenItem = false;

    QIcon m_icon;
    QString m_name;
    QString m_sizeText;
    std::int64_t m_size = 0;
    QString m_fullPath;
    QString m_folderPath;
    bool m_checkboxOn = false;
    bool m_checkboxEnabled = true;
    std::optional<SelectionInfoButton::Images> m_infoImages;
};
