#pragma once

#include "Space_Atlas/browser/PreviewContent.h"
#include "Space_Atlas/browser/PreviewItem.h"

#include <QIcon>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

// The live preview of one item: its picture scaled to fit, the beginning of its text, or
// its icon with its name, kind, size and date; an item without URL shows its title alone.
// The file is read on a worker thread; an answer for an item the view no longer shows is
// dropped. An item given while the view has no parent or is 50 x 50 or smaller waits until
// the view is given a parent (or the item again).
class SimpleQuickLookPreviewView : public QWidget {
public:
    using ItemPtr = std::shared_ptr<const PreviewItem>;

    static constexpr int minimumSide = 50;

    explicit SimpleQuickLookPreviewView(QWidget* parent = nullptr);

    void setPreviewItem(const ItemPtr& item);
    // Gives the waiting item again when the view can now show it: owners call this once the
    // view is laid out, since a size change alone does not bring the item.
    void showWaitingItem();
    const ItemPtr& cachedPreviewItem() const { return m_cachedItem; }
    // The item whose content is shown or being read; null while the cached one waits.
    const ItemPtr& shownItem() const { return m_shownItem; }
    const PreviewContent& content() const { return m_content; }
    bool isLoading() const { return m_loading; }

    // Told of double clicks.
    void setDoubleClickAction(std::function<void()> action) { m_doubleClickAction = std::move(action); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool canShow() const;
    void load(const ItemPtr& item);
    void showContent(quint64 generation, const PreviewContent& content);
    void paintFacts(QPainter& painter, const QRect& area);

    ItemPtr m_cachedItem;
    ItemPtr m_shownItem;
    PreviewContent m_content;
    QIcon m_icon;
    QStringList m_facts;
    bool m_loading = false;
    quint64 m_generation = 0;
    // The generation wanted now, for reads that have not started yet to skip their work.
    std::shared_ptr<std::atomic<quint64>> m_wanted = std::make_shared<std::atomic<quint64>>(0);
    std::function<void()> m_doubleClickAction;
};
