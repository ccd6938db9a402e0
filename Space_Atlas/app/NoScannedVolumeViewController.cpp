#include "Space_Atlas/app/NoScannedVolumeViewController.h"

#include "Space_Atlas/app/NoScannedVolumeViewControllerListener.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/OverviewOutlineBrowser.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/ArrowAnimationController.h"
#include "Space_Atlas/controls/VLColoredView.h"
#include "Space_Atlas/controls/VLPathControl.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "VLCocoaPackage/Image.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

QVBoxLayout* columnLayout(QWidget* owner, QMargins margins, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

QGraphicsOpacityEffect* opacityOf(QWidget* view)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    return effect;
}

// A view at alpha 0 is hidden, so that it takes no clicks. A fully opaque view drops its
// effect: an effect paints the whole page (the lists included) through an offscreen copy on
// every repaint, and one around the arrow hint's own effect makes the two fight over the painter.
void setAlpha(QWidget* view, double alpha)
{
    if (alpha >= 1.0)
        view->setGraphicsEffect(nullptr);
    else
        opacityOf(view)->setOpacity(alpha);
    view->setVisible(alpha > 0.0);
}

QPixmap namedPixmap(const QString& name)
{
    const ImagePtr image = Image::named(name);
    if (!image || image->representations().isEmpty())
        return {};
    QImage picture = image->representations().last();
    picture.setDevicePixelRatio(picture.width() / std::max(1.0, image->size().width()));
    return QPixmap::fromImage(picture);
}

} // namespace

NoScannedVolumeViewController::NoScannedVolumeViewController(Scheduler* scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
    , m_biggestVC(std::make_shared<BiggestFilesController>(scheduler))
    , m_overviewPage(new QWidget)
    , m_appNameLabel(new QLabel)
    , m_diagramBackgroundImgView(new QLabel)
    , m_overviewVC(new OverviewVolumeViewController)
    , m_resultsPage(new QWidget)
    , m_topLevelInfoContainer(new VolumeGeneralInfoView)
    , m_pathContainer(new VLColoredView)
    , m_pathControl(new VLPathControl)
    , m_segmentController(new SegmentController)
    , m_filesTopSpacer(new QWidget)
    , m_filesContainer(new QWidget)
    , m_filesLayout(columnLayout(m_filesContainer, {}, 0))
    , m_emptyOutline(new QWidget)
    , m_arrowView(new ArrowAnimationController(m_filesContainer))
    , m_arrowStrip(new QWidget)
{
    auto* pages = new QGridLayout(this);
    pages->setContentsMargins(0, 0, 0, 0);

    // The overview: the program's name over the pie chart, the row's overview panel below.
    auto* overview = columnLayout(m_overviewPage, QMargins(0, 40, 0, 0), 12);
    m_appNameLabel->setText(PromoManager::getAppName());
    m_appNameLabel->setAlignment(Qt::AlignCenter);
    m_appNameLabel->setFont(FigmaTextStyle(FigmaTextStyle::style26).data().font());
    QPalette namePalette = m_appNameLabel->palette();
    namePalette.setColor(QPalette::WindowText, FigmaColor(FigmaColor::text_caption2__78percents_).color());
    m_appNameLabel->setPalette(namePalette);
    overview->addWidget(m_appNameLabel);
    m_diagramBackgroundImgView->setAlignment(Qt::AlignCenter);
    m_diagramBackgroundImgView->setPixmap(namedPixmap(QStringLiteral("pie_chart")));
    overview->addWidget(m_diagramBackgroundImgView);
    overview->addWidget(m_overviewVC, 1);
    pages->addWidget(m_overviewPage, 0, 0);

    // The results: the header, the root's path, the switch and the visible list.
    auto* results = columnLayout(m_resultsPage, QMargins(12, 40, 12, 12), 10);
    m_topLevelInfoContainer->setMinimumHeight(VolumeGeneralInfoView::iconSide);
    results->addWidget(m_topLevelInfoContainer);
    m_pathContainer->setColor(FigmaColor(FigmaColor::dark_1__88percents_).color());
    m_pathContainer->setOpacity(0.68);
    m_pathContainer->setInset(QMarginsF(0.0, 1.0, 0.5, 0.0));
    m_pathContainer->setCornerRadius(4);
    // Every folder of the path in the caption colour.
    m_pathControl->setTextColor(FigmaColor(FigmaColor::text_caption2__78percents_).color());
    m_pathControl->setFont(FigmaTextStyle(FigmaTextStyle::style22).data().font());
    columnLayout(m_pathContainer, QMargins(8, 1, 8, 0), 0)->addWidget(m_pathControl, 0, Qt::AlignVCenter);
    m_pathContainer->setFixedHeight(30);
    results->addWidget(m_pathContainer);
    results->addWidget(m_segmentController, 0, Qt::AlignHCenter);
    m_filesTopSpacer->setFixedHeight(0);
    results->addWidget(m_filesTopSpacer);
    results->addWidget(m_filesContainer, 1);
    m_arrowStrip->setFixedHeight(m_arrowView->sizeHint().height() + 8);
    m_arrowStrip->hide();
    results->addWidget(m_arrowStrip);
    m_filesContainer->installEventFilter(this);
    m_arrowStrip->installEventFilter(this);
    pages->addWidget(m_resultsPage, 0, 0);

    m_overviewVC->setScanAction([this] {
        if (const auto listener = m_listener.lock())
            listener->rightPanelStartScanSelectedItem();
    });
    connect(m_pathControl, &PathControl::pathItemClicked, this,
        &NoScannedVolumeViewController::onPathControlPressed);
    m_segmentController->setOnSegmentSelected([this](int segment) { onSegmentSelected(segment); });

    setStateAlphas(1.0, 0.0);
    m_filesContainer->hide();
    setArrowShown(false);
    showList(m_segmentController->selectedSegment());
}

NoScannedVolumeViewController::~NoScannedVolumeViewController()
{
    if (m_switchAnimation)
        m_switchAnimation->stop();
    // The lists' views belong to their controllers, which may outlive this view.
    if (QWidget* list = visibleList())
        list->setParent(nullptr);
    // The empty pane shown in place of a column browser is this view's own.
    if (!m_emptyOutline->parentWidget())
        delete m_emptyOutline;
}

Scheduler& NoScannedVolumeViewController::scheduler() const
{
    return m_scheduler ? *m_scheduler : Scheduler::mainQueue();
}

double NoScannedVolumeViewController::arrowAlpha() const
{
    return opacityOf(m_arrowView)->opacity();
}

bool NoScannedVolumeViewController::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_filesContainer || watched == m_arrowStrip) && event->type() == QEvent::Resize)
        placeArrowView();
    return QWidget::eventFilter(watched, event);
}

bool NoScannedVolumeViewController::arrowViewIsBesideLists() const
{
    return m_filesContainer->width() - arrowLeft >= m_arrowView->sizeHint().width();
}

// Beside the lists: from the left offset to the container's right edge, over its whole
// height, the arrows pointing at the first column. Else the whole strip under the lists.
void NoScannedVolumeViewController::placeArrowView()
{
    const bool beside = arrowViewIsBesideLists();
    QWidget* host = beside ? m_filesContainer : m_arrowStrip;
    m_arrowStrip->setVisible(!beside);
    if (m_arrowView->parentWidget() != host) {
        m_arrowView->setParent(host);
        m_arrowView->show();
    }
    m_arrowView->setGeometry(beside
            ? QRect(arrowLeft, 0, m_filesContainer->width() - arrowLeft, m_filesContainer->height())
            : m_arrowStrip->rect());
    m_arrowView->raise();
}

void NoScannedVolumeViewController::setArrowShown(bool shown)
{
    opacityOf(m_arrowView)->setOpacity(shown ? 1.0 : 0.0);
    m_arrowView->setAnimated(shown);
}

void NoScannedVolumeViewController::applyArrowHintRule()
{
    const auto proxy = m_listProxyController.lock();
    if (!proxy || !m_showsResults)
        return;
    setArrowShown(proxy->hasItems() && !proxy->hasSelectedItems());
}

void NoScannedVolumeViewController::setListener(std::weak_ptr<NoScannedVolumeViewControllerListener> listener)
{
    m_listener = std::move(listener);
}

void NoScannedVolumeViewController::setOutlineBrowser(std::shared_ptr<OverviewOutlineBrowser> browser)
{
    m_outlineVC = std::move(browser);
    if (m_outlineVC) {
        m_outlineVC->setProposeRootBlock([this](FileSystemItem* item) {
            const QByteArray path = item ? item->getFullPath() : QByteArray();
            if (const auto listener = m_listener.lock(); listener && !path.isEmpty())
                listener->onPathComponentPressedWithUrl(LocalPath::url(path));
        });
    }
    if (m_segmentController->selectedSegment() == 0 && visibleList())
        showList(0);
}

void NoScannedVolumeViewController::setListProxyController(std::shared_ptr<ListProxyController> proxy)
{
    m_listProxyController = proxy;
    if (!proxy)
        return;
    proxy->setListener(WeakReference<ListProxyControllerListener>(this));
    proxy->setBiggest(m_biggestVC.get());
    proxy->updateActiveControllerType(m_segmentController->selectedSegment() == 0
            ? ActiveControllerType::outline
            : ActiveControllerType::biggest);
    if (!m_isAnimating)
        applyArrowHintRule();
}

QWidget* NoScannedVolumeViewController::visibleList() const
{
    return m_filesLayout->count() > 0 ? m_filesLayout->itemAt(0)->widget() : nullptr;
}

void NoScannedVolumeViewController::installList(QWidget* list)
{
    QWidget* shown = visibleList();
    if (shown == list)
        return;
    if (shown) {
        m_filesLayout->removeWidget(shown);
        shown->hide();
        shown->setParent(nullptr);
    }
    if (list) {
        m_filesLayout->addWidget(list);
        list->show();
    }
    m_arrowView->raise();
}

void NoScannedVolumeViewController::showList(int segment)
{
    if (segment == 1)
        installList(m_biggestVC->view());
    else if (segment == 0)
        installList(m_outlineVC ? m_outlineVC->view() : m_emptyOutline);
    if (!m_isAnimating)
        applyArrowHintRule();
}

void NoScannedVolumeViewController::onSegmentSelected(int segment)
{
    // A click on the switch itself leaves the keyboard focus on it: the list chosen takes it.
    const QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = m_biggestVC->isFirstResponder() || (m_outlineVC && m_outlineVC->isFirstResponder())
        || (focused && m_segmentController->isAncestorOf(focused));
    showList(segment);
    if (segment == 0) {
        if (m_outlineVC && m_cachedRoot && m_stateObject)
            m_outlineVC->setWithRoot(m_cachedRoot.get(), m_stateObject);
        if (m_outlineVC && hadFocus)
            m_outlineVC->restoreActiveColumnWithMakeActive(true);
    } else {
        m_biggestVC->didBecomeVisible(hadFocus);
    }
    if (const auto proxy = m_listProxyController.lock())
        proxy->updateActiveControllerType(
            segment == 0 ? ActiveControllerType::outline : ActiveControllerType::biggest);
}

void NoScannedVolumeViewController::setStateAlphas(double overview, double results)
{
    setAlpha(m_overviewPage, overview);
    setAlpha(m_resultsPage, results);
}

void NoScannedVolumeViewController::updateWithItem(VolumeFolderProtocol* item, bool rescan)
{
    if (const auto* row = dynamic_cast<const TopLevelItem*>(item)) {
        if (m_switchAnimation)
            m_switchAnimation->stop();
        m_showsResults = false;
        setStateAlphas(1.0, 0.0);
        installList(nullptr);
        m_filesContainer->hide();
        setArrowShown(false);
        m_overviewVC->updateWithItem(*row);
        return;
    }
    if (!item)
        return;
    if (rescan) {
        if (const auto proxy = m_listProxyController.lock())
            proxy->reloadWithSaveSelection(false);
    }
    m_showsResults = true;
    m_filesContainer->show();
    if (!m_isAnimating) {
        setStateAlphas(0.0, 1.0);
        setArrowShown(true);
    }
    showList(m_segmentController->selectedSegment());
    updatePathWithRoot(item);
}

void NoScannedVolumeViewController::animateSwitchToScannedStateWithItem(VolumeFolderProtocol* item)
{
    showList(m_segmentController->selectedSegment());
    m_showsResults = true;
    m_filesContainer->show();
    updatePathWithRoot(item);
    m_isAnimating = true;
    setAlpha(m_resultsPage, 0.0);
    m_resultsPage->show();

    auto* group = new QParallelAnimationGroup(this);
    const auto fade = [group](QWidget* view, double to) {
        auto* animation = new QPropertyAnimation(opacityOf(view), "opacity", group);
        animation->setDuration(fadeMilliseconds);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setEndValue(to);
        group->addAnimation(animation);
        // A page faded in drops its effect at once: the arrow hint inside it is still fading
        // through its own, and two effects nested fight over the painter.
        if (to >= 1.0) {
            connect(animation, &QAbstractAnimation::finished, view, [view] { setAlpha(view, 1.0); });
        }
    };
    fade(m_overviewPage, 0.0);
    fade(m_resultsPage, 1.0);
    // The hint fades in last; the switch ends with it.
    opacityOf(m_arrowView)->setOpacity(0.0);
    m_arrowView->setAnimated(true);
    auto* arrow = new QPropertyAnimation(opacityOf(m_arrowView), "opacity", group);
    arrow->setDuration(arrowFadeMilliseconds);
    arrow->setEasingCurve(QEasingCurve::InOutQuad);
    arrow->setEndValue(1.0);
    group->addAnimation(arrow);
    // The lists start one container height down and slide up into place.
    auto* slide = new QVariantAnimation(group);
    slide->setDuration(slideMilliseconds);
    slide->setEasingCurve(QEasingCurve::InOutQuad);
    slide->setStartValue(std::max(0, m_filesContainer->height()));
    slide->setEndValue(0);
    connect(slide, &QVariantAnimation::valueChanged, m_filesTopSpacer,
        [this](const QVariant& value) { m_filesTopSpacer->setFixedHeight(value.toInt()); });
    group->addAnimation(slide);
    // The overview slides up out of the panel.
    auto* out = new QPropertyAnimation(m_overviewPage, "pos", group);
    out->setDuration(slideMilliseconds);
    out->setEasingCurve(QEasingCurve::InOutQuad);
    out->setStartValue(QPoint(0, 0));
    out->setEndValue(QPoint(0, -m_overviewPage->height()));
    group->addAnimation(out);
    const QPointer<NoScannedVolumeViewController> guard = this;
    connect(group, &QAbstractAnimation::finished, this, [this] {
        m_filesTopSpacer->setFixedHeight(0);
        m_isAnimating = false;
        if (m_showsResults)
            setStateAlphas(0.0, 1.0);
        applyArrowHintRule();
        layout()->invalidate();
    });
    if (m_switchAnimation)
        m_switchAnimation->stop();
    m_switchAnimation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void NoScannedVolumeViewController::refreshItemInfoWithTopLevelItem(const TopLevelItem& row)
{
    m_topLevelInfoContainer->configureWith(row);
}

void NoScannedVolumeViewController::makeActive()
{
    if (!m_showsResults)
        return;
    if (m_segmentController->selectedSegment() == 0) {
        if (m_outlineVC)
            m_outlineVC->restoreActiveColumnWithMakeActive(true);
    } else {
        m_biggestVC->didBecomeVisible(true);
    }
}

void NoScannedVolumeViewController::setRoot(
    FolderSystemItem* root, std::shared_ptr<VolumeStateObject> stateObject)
{
    const bool sameRoot = root == m_cachedRoot.get();
    m_cachedRoot = root ? std::static_pointer_cast<FolderSystemItem>(root->ref()) : nullptr;
    m_stateObject = std::move(stateObject);
    if (m_outlineVC)
        m_outlineVC->setWithRoot(root, m_stateObject);
    const QPointer<NoScannedVolumeViewController> guard = this;
    scheduler().async([guard] {
        if (guard)
            guard->m_biggestVC->updateWithItem(guard->m_cachedRoot.get());
    });
    if (sameRoot)
        return;
    if (m_segmentController->selectedSegment() == 0) {
        if (m_outlineVC)
            m_outlineVC->restoreActiveColumnWithMakeActive(false);
    } else {
        m_biggestVC->didBecomeVisible(false);
    }
}

void NoScannedVolumeViewController::updatePathWithRoot(VolumeFolderProtocol* root)
{
    if (!root)
        return;
    auto* folder = dynamic_cast<FolderSystemItem*>(root->getObject());
    if (!folder)
        return;
    FolderSystemItem* top = folder->getTopParent();
    const QByteArray base = top ? top->getFullPath() : folder->getFullPath();
    m_pathControl->updateWithUrl(LocalPath::url(folder->getFullPath()), LocalPath::url(base));
}

void NoScannedVolumeViewController::onPathControlPressed()
{
    const PathComponentCellPtr& item = m_pathControl->clickedPathItem();
    if (!item || !item->url().isValid())
        return;
    if (const auto listener = m_listener.lock())
        listener->onPathComponentPressedWithUrl(item->url());
}

void NoScannedVolumeViewController::listProxyControllerDidChange(ListProxyController&)
{
    if (!m_isAnimating)
        applyArrowHintRule();
}
