#include "Space_Atlas/scanning/VolumesChooseFolderCellView.h"

#include "Space_Atlas/browser/VolumeListImages.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/VolumeListText.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

VolumesChooseFolderCellView::VolumesChooseFolderCellView(QWidget* parent)
    : TableCellViewWithTracking(parent)
    , m_iconImgView(new QLabel(this))
    , m_titleLabel(new AttributedTextField(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 0, 12, 0);
    layout->setSpacing(8);
    m_iconImgView->setFixedSize(24, 24);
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
    QTimer::singleShot(pressDelayMilliseconds, this, [this] {
        m_isProcessing = false;
        showIcon(QStringLiteral("choose_folder"));
        if (!m_listener)
            return;
        if (const auto listener = m_listener->lock())
            listener->onChooseFolderPressed();
    });
}
