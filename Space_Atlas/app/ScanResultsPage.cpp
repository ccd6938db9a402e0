/*
 * Stacks the parts of the page in one column and decides where the arrow hint goes. The files
 * container takes the spare height and holds at most one list, swapped by installList(). Resizes
 * of the container and of the strip come in through the event filter and lead to placeArrowView(),
 * which moves the one hint widget between these two hosts. Fading the hint is separate from
 * placing it, so a hint at zero opacity still follows the layout.
 */
#include "Space_Atlas/app/ScanResultsPage.h"

#include "Space_Atlas/app/ViewAlpha.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/ArrowAnimationController.h"
#include "Space_Atlas/controls/VLColoredView.h"
#include "Space_Atlas/controls/VLPathControl.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "platform/LocalPath.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

namespace {

QVBoxLayout* resultsColumnLayout(QWidget* owner, QMargins margins, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

ScanResultsPage::ScanResultsPage(QWidget* parent)
    : QWidget(parent)
    , m_topLevelInfoContainer(new VolumeGeneralInfoView)
    , m_pathContainer(new VLColoredView)
    , m_pathControl(new VLPathControl)
    , m_segmentController(new SegmentController)
    , m_filesTopSpacer(new QWidget)
    , m_filesContainer(new QWidget)
    , m_filesLayout(resultsColumnLayout(m_filesContainer, {}, 0))
    , m_arrowView(new ArrowAnimationController(m_filesContainer))
    , m_arrowStrip(new QWidget)
{
    auto* results = resultsColumnLayout(this, QMargins(12, 40, 12, 12), 10);
    m_topLevelInfoContainer->setMinimumHeight(VolumeGeneralInfoView::iconSide);
    results->addWidget(m_topLevelInfoContainer);
    m_pathContainer->setColor(FigmaColor(FigmaColor::dark_1__88percents_).color());
    m_pathContainer->setOpacity(0.68);
    m_pathContainer->setInset(QMarginsF(0.0, 1.0, 0.5, 0.0));
    m_pathContainer->setCornerRadius(4);
    // Every folder of the path in the caption colour.
    m_pathControl->setTextColor(FigmaColor(FigmaColor::text_caption2__78percents_).color());
    m_pathControl->setFont(FigmaTextStyle(FigmaTextStyle::style22).data().font());
    resultsColumnLayout(m_pathContainer, QMargins(8, 1, 8, 0), 0)
        ->addWidget(m_pathControl, 0, Qt::AlignVCenter);
    m_pathContainer->setFixedHeight(30);
    results->addWidget(m_pathContainer);
    results->addWidget(m_segmentController, 0, Qt::AlignHCenter);
    m_filesTopSpacer->setFixedHeight(0);
    results->addWidget(m_filesTopSpacer);
    results->addWidget(m_filesContainer, 1);
    // The strip's height comes from the hint's size hint plus 8, and it stays hidden until the
    // first placement finds too little room beside the lists.
    m_arrowStrip->setFixedHeight(m_arrowView->sizeHint().height() + 8);
    m_arrowStrip->hide();
    results->addWidget(m_arrowStrip);
    // Both hosts are watched: the container's width decides the place, while the strip gets its
    // own size from the layout only after it has been shown, and the hint must then be fitted to
    // it again.
    m_filesContainer->installEventFilter(this);
    m_arrowStrip->installEventFilter(this);
}

bool ScanResultsPage::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_filesContainer || watched == m_arrowStrip) && event->type() == QEvent::Resize)
        placeArrowView();
    return QWidget::eventFilter(watched, event);
}

bool ScanResultsPage::arrowViewIsBesideLists() const
{
    // At a container width of 500 there are 500 - 278 = 222 pixels for the hint, so a hint 200
    // wide fits and one 240 wide does not. Showing or hiding the strip changes only the
    // container's height, so the answer does not flip back and forth.
    return m_filesContainer->width() - arrowLeft >= m_arrowView->sizeHint().width();
}

// Beside the lists: from the left offset to the container's right edge, over its whole
// height, the arrows pointing at the first column. Else the whole strip under the lists.
void ScanResultsPage::placeArrowView()
{
    const bool beside = arrowViewIsBesideLists();
    QWidget* host = beside ? m_filesContainer : m_arrowStrip;
    m_arrowStrip->setVisible(!beside);
    // setParent() hides a widget, so the hint is shown again, and this is done only when the host
    // really changes.
    if (m_arrowView->parentWidget() != host) {
        m_arrowView->setParent(host);
        m_arrowView->show();
    }
    m_arrowView->setGeometry(beside
            ? QRect(arrowLeft, 0, m_filesContainer->width() - arrowLeft, m_filesContainer->height())
            : m_arrowStrip->rect());
    m_arrowView->raise();
}

double ScanResultsPage::arrowAlpha() const
{
    return ViewAlpha::effectOf(m_arrowView)->opacity();
}

void ScanResultsPage::setArrowShown(bool shown)
{
    // Opacity is used instead of hide(), so the hint keeps its place and geometry; its animation
    // runs only while it is shown.
    ViewAlpha::effectOf(m_arrowView)->setOpacity(shown ? 1.0 : 0.0);
    m_arrowView->setAnimated(shown);
}

QWidget* ScanResultsPage::visibleList() const
{
    return m_filesLayout->count() > 0 ? m_filesLayout->itemAt(0)->widget() : nullptr;
}

void ScanResultsPage::installList(QWidget* list)
{
    QWidget* shown = visibleList();
    // Installing the list already shown changes nothing, which also avoids hiding and showing it
    // again.
    if (shown == list)
        return;
    if (shown) {
        m_filesLayout->removeWidget(shown);
        shown->hide();
        // Without a parent the old list is no longer deleted along with this page; its owner keeps
        // it.
        shown->setParent(nullptr);
    }
    if (list) {
        m_filesLayout->addWidget(list);
        list->show();
    }
    // The new list joined the container as its topmost child and would cover the hint lying beside
    // it.
    m_arrowView->raise();
}

void ScanResultsPage::setListsOffset(int offset)
{
    // The spacer sits above the stretching container, so a larger offset pushes the lists down and
    // takes the height from them, leaving the parts above in place.
    m_filesTopSpacer->setFixedHeight(offset);
}

void ScanResultsPage::updatePathWithRoot(VolumeFolderProtocol* root)
{
    if (!root)
        return;
    // A null root, or one whose object is not a folder item, leaves the path as it was.
    auto* folder = dynamic_cast<FolderSystemItem*>(root->getObject());
    if (!folder)
        return;
    FolderSystemItem* top = folder->getTopParent();
    // A folder without a top parent is its own base, so the path control gets the same URL twice.
    const QByteArray base = top ? top->getFullPath() : folder->getFullPath();
    m_pathControl->updateWithUrl(LocalPath::url(folder->getFullPath()), LocalPath::url(base));
}
