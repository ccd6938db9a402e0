/*
 * Lays out one row as icon, path text and a flat folder button, and fills it from a path. Hovering
 * shows or hides the button, and a click on it reveals the path last given to configureWithPath().
 */
#include "Space_Atlas/app/SkipListPathCellView.h"

#include "foundation/gui/FinderReveal.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SkipListPathCellView::SkipListPathCellView(QWidget* parent)
    : TableCellViewWithTracking(parent)
    , m_iconImgView(new QLabel(this))
    , m_pathLabel(new QLabel(this))
    , m_openBtn(new QPushButton(this))
{
    m_iconImgView->setFixedSize(16, 16);
    m_openBtn->setFlat(true);
    m_openBtn->setIcon(QFileIconProvider().icon(QFileIconProvider::Folder));
    // A new row is not hovered, so it starts in the state setIsHovered(false) would give.
    m_openBtn->hide();
    connect(m_openBtn, &QPushButton::clicked, this, &SkipListPathCellView::onOpenButtonPressed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(m_iconImgView);
    // The stretch of 1 gives the text all the spare width and keeps the button at the row's end.
    layout->addWidget(m_pathLabel, 1);
    layout->addWidget(m_openBtn);
}

void SkipListPathCellView::configureWithPath(const QString& path)
{
    m_path = path;
    m_iconImgView->setPixmap(QFileIconProvider().icon(QFileInfo(path)).pixmap(16, 16));
    m_pathLabel->setText(path);
}

void SkipListPathCellView::setIsHovered(bool hovered)
{
    TableCellViewWithTracking::setIsHovered(hovered);
    m_openBtn->setVisible(hovered);
}

void SkipListPathCellView::onOpenButtonPressed()
{
    // Stays empty until the first configureWithPath().
    if (m_path)
        FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(*m_path));
}
