/*
 * Lays out an icon and a title, and turns a left press into one delayed call to the listener. The
 * press goes to onCellPressed, which changes the icon and hands the scheduler a callback; the
 * callback changes the icon back and then tells the listener. m_isProcessing stays set for that
 * whole time and turns further presses away.
 */
#include "Space_Atlas/scanning/VolumesChooseFolderCellView.h"

#include "Space_Atlas/browser/VolumeListImages.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/VolumeListText.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"
#include "foundation/Scheduler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

VolumesChooseFolderCellView::VolumesChooseFolderCellView(Scheduler& scheduler, QWidget* parent)
    : TableCellViewWithTracking(parent)
    , m_scheduler(scheduler)
    , m_iconImgView(new QLabel(this))
    , m_titleLabel(new AttributedTextField(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 0, 12, 0);
    layout->setSpacing(8);
    m_iconImgView->setFixedSize(24, 24);
    // Presses on the icon fall through to the cell, so mousePressEvent gets them.
    m_iconImgView->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_iconImgView);
    layout->addWidget(m_titleLabel, 1);

    m_titleLabel->setAttributedStringValue(
        VolumeListText::styled(VolumesTableLocalizable::chooseFolderTitle(),
            FigmaColor::text_main__100percents_, FigmaTextStyle::style24));
    setToolTip(VolumesTableLocalizable::chooseNewFolderToolTip());
    showIcon(QStringLiteral("choose_folder"));
}

void VolumesChooseFolderCellView::showIcon(const QString& name)
{
    m_iconName = name;
    m_iconImgView->setPixmap(
        VolumeListImages::named(name).pixmap(m_iconImgView->size(), devicePixelRatioF()));
}

void VolumesChooseFolderCellView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    onCellPressed();
}

void VolumesChooseFolderCellView::onCellPressed()
{
    if (m_isProcessing)
        return;
    m_isProcessing = true;
    showIcon(QStringLiteral("choose_folder_click"));
    // The guarded pointer turns null if the cell is destroyed during the delay, and the callback
    // then does nothing.
    m_scheduler.after(pressDelayMilliseconds, [cell = QPointer<VolumesChooseFolderCellView>(this)] {
        if (!cell)
            return;
        // The cell is made ready for the next press before the listener is looked up, so it
        // recovers even when there is no one to tell.
        cell->m_isProcessing = false;
        cell->showIcon(QStringLiteral("choose_folder"));
        if (!cell->m_listener)
            return;
        if (const auto listener = cell->m_listener->lock())
            listener->onChooseFolderPressed();
    });
}
