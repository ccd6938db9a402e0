#include "Space_Atlas/browser/OutlineColumnsPreview.h"

#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/controls/CustomScroller.h"

#include <QBoxLayout>
#include <QFrame>
#include <QScrollArea>

#include <algorithm>

OutlineColumnsPreview::OutlineColumnsPreview(QBoxLayout& stack, QScrollArea& scrollView)
    : m_stack(stack)
    , m_scrollView(scrollView)
{
    m_previewView = new QWidget(m_scrollView.widget());
    m_previewView->setObjectName(QStringLiteral("previewColumn"));
    m_previewView->setFixedWidth(previewFixedWidth);
    m_stack.addWidget(m_previewView);
    m_stack.addStretch(1);
    m_previewView->hide();
}

void OutlineColumnsPreview::setPreviewView(QWidget* view, PreviewConfigurator configure)
{
    if (!view)
        return;
    const bool shown = isPreviewShown();
    const int index = m_stack.indexOf(m_previewView);
    if (m_previewView) {
        m_stack.removeWidget(m_previewView);
        m_previewView->deleteLater();
    }
    // The slot scrolls the preview up and down on its own: a pane shorter than the preview
    // cuts neither its rows nor the columns beside it.
    auto* slot = new QScrollArea(m_scrollView.widget());
    slot->setObjectName(QStringLiteral("previewColumn"));
    slot->setFrameShape(QFrame::NoFrame);
    slot->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CustomScroller::installOn(*slot);
    slot->setWidgetResizable(true);
    slot->viewport()->setAutoFillBackground(false);
    const bool fills = view->autoFillBackground();
    slot->setWidget(view);
    // setWidget turns the fill on; the preview keeps its own look.
    view->setAutoFillBackground(fills);
    view->show();
    m_previewView = slot;
    m_stack.insertWidget(index, slot);
    m_configurePreview = std::move(configure);
    slot->setVisible(shown);
    updatePreviewWidth();
}

bool OutlineColumnsPreview::isPreviewShown() const
{
    return m_previewView && !m_previewView->isHidden();
}

std::vector<ItemRef> OutlineColumnsPreview::previewItems(OutlineListController& lastColumn)
{
    return previewItems(lastColumn.selection().selectedItems());
}

std::vector<ItemRef> OutlineColumnsPreview::previewItems(const std::vector<ItemRef>& selected)
{
    // A folder gets a column of its own, not a preview.
    if (selected.size() == 1 && selected.front()->isDir() && !selected.front()->isPack())
        return {};
    return selected;
}

void OutlineColumnsPreview::showPreview(const std::vector<ItemRef>& items, bool fillsRest)
{
    if (items.empty() || !m_previewView) {
        hidePreview();
        return;
    }
    m_previewFillsRest = fillsRest;
    updatePreviewWidth();
    m_previewView->show();
    if (m_configurePreview)
        m_configurePreview(items);
}

void OutlineColumnsPreview::hidePreview()
{
    if (m_previewView)
        m_previewView->hide();
}

void OutlineColumnsPreview::updatePreviewWidth()
{
    if (!m_previewView)
        return;
    // Beside the first column alone the preview takes the rest of the pane.
    const int width = m_previewFillsRest
        ? std::max(previewFixedWidth, m_scrollView.viewport()->width() - previewFixedWidth)
        : previewFixedWidth;
    m_previewView->setFixedWidth(width);
}
