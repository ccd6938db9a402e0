/*
 * Lays two pages over each other in the side panel: the overview of a volume row, and the results
 * of a scan with their path, arrow hint and list. updateWithItem changes page at once, while
 * animateSwitchToScannedStateWithItem fades and slides to the results. setRoot keeps the root with
 * its browsing state and feeds both lists, the biggest files by way of the scheduler, and the
 * segment switch picks the list to install. Two flags tie these paths together: m_showsResults
 * keeps the hint and the focus away from the overview, and m_isAnimating leaves opacity and hint
 * to the running switch.
 */
#include "Space_Atlas/app/NoScannedVolumeViewController.h"

#include "Space_Atlas/app/NoScannedVolumeViewControllerListener.h"
#include "Space_Atlas/app/ScanResultsPage.h"
#include "Space_Atlas/app/ViewAlpha.h"
#include "Space_Atlas/app/VolumeOverviewPage.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/OverviewOutlineBrowser.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/ArrowAnimationController.h"
#include "Space_Atlas/controls/VLPathControl.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVariantAnimation>

NoScannedVolumeViewController::NoScannedVolumeViewController(Scheduler* scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
    , m_biggestVC(std::make_shared<BiggestFilesController>(scheduler))
    , m_overviewPage(new VolumeOverviewPage)
    , m_resultsPage(new ScanResultsPage)
    , m_emptyOutline(new QWidget)
{
    // Both pages share one grid cell, so they overlap fully and opacity decides which one is seen.
    auto* pages = new QGridLayout(this);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(m_overviewPage, 0, 0);
    pages->addWidget(m_resultsPage, 0, 0);

    m_overviewPage->overviewPanel()->setScanAction([this] {
        if (const auto listener = m_listener.lock())
            listener->rightPanelStartScanSelectedItem();
    });
    connect(m_resultsPage->pathControl(), &PathControl::pathItemClicked, this,
        &NoScannedVolumeViewController::onPathControlPressed);
    segmentView()->setOnSegmentSelected([this](int segment) { onSegmentSelected(segment); });

    setStateAlphas(1.0, 0.0);
    m_resultsPage->filesContainer()->hide();
    m_resultsPage->setArrowShown(false);
    // No column browser has been set yet, so segment 0 installs the empty pane here.
    showList(segmentView()->selectedSegment());
}

NoScannedVolumeViewController::~NoScannedVolumeViewController()
{
    if (m_switchAnimation)
        m_switchAnimation->stop();
    // The lists' views belong to their controllers, which may outlive this view.
    if (QWidget* list = m_resultsPage->visibleList())
        list->setParent(nullptr);
    // The empty pane shown in place of a column browser is this view's own.
    if (!m_emptyOutline->parentWidget())
        delete m_emptyOutline;
}

Scheduler& NoScannedVolumeViewController::scheduler() const
{
    return m_scheduler ? *m_scheduler : Scheduler::mainQueue();
}

SegmentController* NoScannedVolumeViewController::segmentView() const
{
    return m_resultsPage->segmentView();
}

void NoScannedVolumeViewController::applyArrowHintRule()
{
    // The hint asks for a selection: with ten items and none selected it shows, with one selected
    // or an empty list it hides. Without a proxy, or on the overview page, it is left as it is.
    const auto proxy = m_listProxyController.lock();
    if (!proxy || !m_showsResults)
        return;
    m_resultsPage->setArrowShown(proxy->hasItems() && !proxy->hasSelectedItems());
}

void NoScannedVolumeViewController::setListener(std::weak_ptr<NoScannedVolumeViewControllerListener> listener)
{
    m_listener = std::move(listener);
}

void NoScannedVolumeViewController::setOutlineBrowser(std::shared_ptr<OverviewOutlineBrowser> browser)
{
    m_outlineVC = std::move(browser);
    if (m_outlineVC) {
        // A root proposed in the columns takes the same way as a click in the path control. A null
        // item or an empty path is dropped before it reaches the listener.
        m_outlineVC->setProposeRootBlock([this](FileSystemItem* item) {
            const QByteArray path = item ? item->getFullPath() : QByteArray();
            if (const auto listener = m_listener.lock(); listener && !path.isEmpty())
                listener->onPathComponentPressedWithUrl(LocalPath::url(path));
        });
    }
    // The new browser's view replaces the installed list only when the columns are selected. With
    // no list on show nothing is installed here, and a later showList picks the browser up.
    if (segmentView()->selectedSegment() == 0 && m_resultsPage->visibleList())
        showList(0);
}

void NoScannedVolumeViewController::setListProxyController(std::shared_ptr<ListProxyController> proxy)
{
    // Stored before the null check, so that passing null also forgets the previous proxy.
    m_listProxyController = proxy;
    if (!proxy)
        return;
    proxy->setListener(WeakReference<ListProxyControllerListener>(this));
    proxy->setBiggest(m_biggestVC.get());
    proxy->updateActiveControllerType(segmentView()->selectedSegment() == 0 ? ActiveControllerType::outline
                                                                            : ActiveControllerType::biggest);
    if (!m_isAnimating)
        applyArrowHintRule();
}

void NoScannedVolumeViewController::showList(int segment)
{
    // A segment other than 0 or 1 leaves the installed list in place.
    if (segment == 1)
        m_resultsPage->installList(m_biggestVC->view());
    else if (segment == 0)
        m_resultsPage->installList(m_outlineVC ? m_outlineVC->view() : m_emptyOutline);
    if (!m_isAnimating)
        applyArrowHintRule();
}

void NoScannedVolumeViewController::onSegmentSelected(int segment)
{
    // A click on the switch itself leaves the keyboard focus on it: the list chosen takes it.
    const QWidget* focused = QApplication::focusWidget();
    // Has to be read before showList, since taking the old list out of the page can move the focus
    // away from it.
    const bool hadFocus = m_biggestVC->isFirstResponder() || (m_outlineVC && m_outlineVC->isFirstResponder())
        || (focused && segmentView()->isAncestorOf(focused));
    showList(segment);
    if (segment == 0) {
        // The columns are filled again from what setRoot kept. If either the root or its state is
        // missing, they keep their present content.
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
    ViewAlpha::set(m_overviewPage, overview);
    ViewAlpha::set(m_resultsPage, results);
}

// A TopLevelItem brings up the overview and any other item the scan results. A null item fails the
// cast and returns at the next check, leaving the panel unchanged.
void NoScannedVolumeViewController::updateWithItem(VolumeFolderProtocol* item, bool rescan)
{
    if (const auto* row = dynamic_cast<const TopLevelItem*>(item)) {
        if (m_switchAnimation)
            m_switchAnimation->stop();
        // Cleared so that a later change in the proxy cannot bring the arrow hint back over the
        // overview.
        m_showsResults = false;
        setStateAlphas(1.0, 0.0);
        m_resultsPage->installList(nullptr);
        m_resultsPage->filesContainer()->hide();
        m_resultsPage->setArrowShown(false);
        m_overviewPage->overviewPanel()->updateWithItem(*row);
        return;
    }
    if (!item)
        return;
    if (rescan) {
        if (const auto proxy = m_listProxyController.lock())
            proxy->reloadWithSaveSelection(false);
    }
    // Set before showList below, whose arrow rule does nothing while this is false.
    m_showsResults = true;
    m_resultsPage->filesContainer()->show();
    if (!m_isAnimating) {
        setStateAlphas(0.0, 1.0);
        // A starting value only: showList applies the arrow rule right after and may hide the hint
        // again. Without a proxy it stays shown.
        m_resultsPage->setArrowShown(true);
    }
    showList(segmentView()->selectedSegment());
    updatePathWithRoot(item);
}

void NoScannedVolumeViewController::animateSwitchToScannedStateWithItem(VolumeFolderProtocol* item)
{
    showList(segmentView()->selectedSegment());
    m_showsResults = true;
    m_resultsPage->filesContainer()->show();
    updatePathWithRoot(item);
    // From here until the switch finishes, list and selection changes leave the arrow hint alone,
    // and updateWithItem does not set the opacities for a scan result.
    m_isAnimating = true;
    // Made transparent before show(), so the page does not flash at full opacity ahead of its
    // fade.
    ViewAlpha::set(m_resultsPage, 0.0);
    m_resultsPage->show();

    QAbstractAnimation* animation = makeSwitchAnimation();
    connect(animation, &QAbstractAnimation::finished, this, [this] {
        m_resultsPage->setListsOffset(0);
        m_isAnimating = false;
        // The panel may have gone back to the overview in the meantime, and then the results must
        // not be made visible.
        if (m_showsResults)
            setStateAlphas(0.0, 1.0);
        applyArrowHintRule();
        // The slide moved the overview page out of its cell by hand. Invalidating the layout makes
        // the grid place it again, ready for the next time it is shown.
        layout()->invalidate();
    });
    // An earlier switch would go on driving the same opacities and positions as the new one.
    if (m_switchAnimation)
        m_switchAnimation->stop();
    m_switchAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QAbstractAnimation* NoScannedVolumeViewController::makeSwitchAnimation()
{
    auto* group = new QParallelAnimationGroup(this);
    // No start value is given, so each fade begins at the opacity the view has when the animation
    // starts, which is 0 for the results page as the caller set it.
    const auto fade = [group](QWidget* view, double to) {
        auto* animation = new QPropertyAnimation(ViewAlpha::effectOf(view), "opacity", group);
        animation->setDuration(fadeMilliseconds);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setEndValue(to);
        group->addAnimation(animation);
        // A page faded in drops its effect at once: the arrow hint inside it is still fading
        // through its own, and two effects nested fight over the painter.
        if (to >= 1.0) {
            connect(animation, &QAbstractAnimation::finished, view, [view] { ViewAlpha::set(view, 1.0); });
        }
    };
    fade(m_overviewPage, 0.0);
    fade(m_resultsPage, 1.0);
    // The hint fades in last; the switch ends with it.
    ArrowAnimationController* arrowView = m_resultsPage->arrowView();
    ViewAlpha::effectOf(arrowView)->setOpacity(0.0);
    arrowView->setAnimated(true);
    auto* arrow = new QPropertyAnimation(ViewAlpha::effectOf(arrowView), "opacity", group);
    arrow->setDuration(arrowFadeMilliseconds);
    arrow->setEasingCurve(QEasingCurve::InOutQuad);
    arrow->setEndValue(1.0);
    group->addAnimation(arrow);
    // The lists start one container height down and slide up into place.
    auto* slide = new QVariantAnimation(group);
    slide->setDuration(slideMilliseconds);
    slide->setEasingCurve(QEasingCurve::InOutQuad);
    // With a container 500 high the offset runs from 500 to 0 and is 250 at half time, as the
    // easing curve is symmetric.
    slide->setStartValue(std::max(0, m_resultsPage->filesContainer()->height()));
    slide->setEndValue(0);
    connect(slide, &QVariantAnimation::valueChanged, m_resultsPage,
        [page = m_resultsPage](const QVariant& value) { page->setListsOffset(value.toInt()); });
    group->addAnimation(slide);
    // The overview slides up out of the panel.
    auto* out = new QPropertyAnimation(m_overviewPage, "pos", group);
    out->setDuration(slideMilliseconds);
    out->setEasingCurve(QEasingCurve::InOutQuad);
    out->setStartValue(QPoint(0, 0));
    // A page 600 high ends at y = -600, with its bottom edge just at the panel's top.
    out->setEndValue(QPoint(0, -m_overviewPage->height()));
    group->addAnimation(out);
    return group;
}

void NoScannedVolumeViewController::refreshItemInfoWithTopLevelItem(const TopLevelItem& row)
{
    m_resultsPage->header()->configureWith(row);
}

void NoScannedVolumeViewController::makeActive()
{
    // The lists are not on show beside the overview, so they must not take the keyboard focus.
    if (!m_showsResults)
        return;
    if (segmentView()->selectedSegment() == 0) {
        if (m_outlineVC)
            m_outlineVC->restoreActiveColumnWithMakeActive(true);
    } else {
        m_biggestVC->didBecomeVisible(true);
    }
}

void NoScannedVolumeViewController::setRoot(
    FolderSystemItem* root, std::shared_ptr<VolumeStateObject> stateObject)
{
    // Compared before m_cachedRoot is replaced, or it would always be true.
    const bool sameRoot = root == m_cachedRoot.get();
    // The shared reference keeps the folder alive for the queued task below and for later segment
    // changes.
    m_cachedRoot = root ? std::static_pointer_cast<FolderSystemItem>(root->ref()) : nullptr;
    m_stateObject = std::move(stateObject);
    if (m_outlineVC)
        m_outlineVC->setWithRoot(root, m_stateObject);
    const QPointer<NoScannedVolumeViewController> guard = this;
    // The task reads m_cachedRoot when it runs, not when it is queued: after setRoot(A) and
    // setRoot(B) in quick succession, both tasks can update with B. The guard covers a view
    // destroyed before its task runs.
    scheduler().async([guard] {
        if (guard)
            guard->m_biggestVC->updateWithItem(guard->m_cachedRoot.get());
    });
    // Setting the same root again refreshes the content but leaves the active column and the
    // biggest-files list's state alone.
    if (sameRoot)
        return;
    if (segmentView()->selectedSegment() == 0) {
        if (m_outlineVC)
            m_outlineVC->restoreActiveColumnWithMakeActive(false);
    } else {
        m_biggestVC->didBecomeVisible(false);
    }
}

void NoScannedVolumeViewController::updatePathWithRoot(VolumeFolderProtocol* root)
{
    m_resultsPage->updatePathWithRoot(root);
}

void NoScannedVolumeViewController::onPathControlPressed()
{
    // Null when no path item was clicked; an item without a valid URL leads nowhere and is ignored
    // too.
    const PathComponentCellPtr& item = m_resultsPage->pathControl()->clickedPathItem();
    if (!item || !item->url().isValid())
        return;
    if (const auto listener = m_listener.lock())
        listener->onPathComponentPressedWithUrl(item->url());
}

void NoScannedVolumeViewController::listProxyControllerDidChange(ListProxyController&)
{
    // A change during the switch is not lost, since the end of the animation applies the rule
    // again.
    if (!m_isAnimating)
        applyArrowHintRule();
}
