#pragma once

#include "Space_Atlas/browser/OutlineCellViewListener.h"
#include "Space_Atlas/browser/SelectionInfoButton.h"
#include "Space_Atlas/scan/ScanningStateObserverState.h"
#include "foundation/WeakReference.h"

#include <QIcon>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class ListsCollection;
class OutlineListItem;
class QPainter;

// The painted cell of a browser column's row: a checkbox that collects the item (or an
// information button where it may not be collected), the icon, the name, the size coloured
// by its level and, for folders, a disclosure arrow. The list reuses one cell for every
// row, so configure() sets every state it depends on; only the dimming of hidden items is
// applied when it changes.
class OutlineFileCellView {
public:
    static const QString& identifier();
    static constexpr int rowHeight = 31;
    static constexpr double unavailableOpacity = 0.44;
    static constexpr double hiddenOpacity = 0.55;

    enum class Part { none, checkbox, infoButton };

    void setListener(std::optional<WeakReference<OutlineCellViewListener>> listener)
    {
        m_listener = std::move(listener);
    }
    void setCollection(std::optional<WeakReference<ListsCollection>> collection)
    {
        m_collection = std::move(collection);
    }

    void configure(const std::shared_ptr<OutlineListItem>& item, bool isAvailable);
    // After the row's selection changed: the arrow follows it.
    void setBackgroundStyle(bool rowSelected);
    ScanningStateObserverState scanningState() const { return m_scanningState; }
    void setScanningState(ScanningStateObserverState state);

    // The configured state, as painted.
    double alphaValue() const { return m_alphaValue; }
    double contentsAlpha() const { return m_isHiddenItem ? hiddenOpacity : 1.0; }
    bool isCheckboxShown() const { return !m_infoImages; }
    const QString& sizeText() const { return m_sizeText; }
    bool isCheckboxEnabled() const { return m_checkboxEnabled; }
    bool isCheckboxOn() const { return m_checkboxOn; }
    const std::optional<SelectionInfoButton::Images>& infoImages() const { return m_infoImages; }
    bool isDisclosureShown() const { return m_disclosureShown; }
    QString disclosureImageName() const;
    const QString& toolTip() const { return m_title; }

    // `buttonState`: the pointer's state over the information button.
    void paint(QPainter& painter, const QRectF& bounds,
        SelectionInfoButton::State buttonState = SelectionInfoButton::State::normal) const;
    Part partAt(const QRectF& bounds, QPointF position) const;
    static QRectF controlRect(const QRectF& bounds);

    // The user pressed the checkbox: the listener hears the new state.
    void onCheckBoxBtnPressed();
    // The popover of the information button, none when the item explains nothing.
    std::optional<SelectionInfoButton::Popover> onInfoBtnPressed() const;

private:
    void updateCheckboxEnabling();

    std::optional<WeakReference<OutlineCellViewListener>> m_listener;
    std::optional<WeakReference<ListsCollection>> m_collection;
    std::weak_ptr<OutlineListItem> m_item;
    double m_alphaValue = 1.0;
    bool m_isHiddenItem = false;
    bool m_isSelected = false;
    ScanningStateObserverState m_scanningState = ScanningStateObserverState::notScanning;

    QIcon m_icon;
    QString m_title;
    QString m_sizeText;
    std::int64_t m_size = 0;
    bool m_disclosureShown = false;
    bool m_checkboxOn = false;
    bool m_checkboxEnabled = true;
    std::optional<SelectionInfoButton::Images> m_infoImages;
};
