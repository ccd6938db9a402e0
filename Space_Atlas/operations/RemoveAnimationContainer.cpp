/*
 * Plays the transition as a set of timed animations over one another: animateResults takes
 * snapshots of two views, hides the originals and lets paintEvent draw the snapshots from animated
 * layers. The layers do not move widgets themselves; their needsDisplay signal leads either to a
 * repaint or to applyButtonValues and applyFade, which copy the current values onto real widgets.
 * The fade of the caller's other views starts later through the scheduler. hideResults ends it
 * all, bringing back the two hidden views before the container leaves its parent.
 */
#include "Space_Atlas/operations/RemoveAnimationContainer.h"

#include "Space_Atlas/operations/SuccessRemoveResultsAnimationView.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "VLCommonCocoaControls/ProgramButton.h"
#include "foundation/Scheduler.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPushButton>

namespace {

// Offsets from the call, in seconds.
constexpr double imageFadeOffset = 0.334712;
// The steps follow one another: the list picture is gone at about 0.61 s, the description starts
// at 0.52 s, is transparent by 0.83 s and stops sliding at 0.97 s, and the button starts just
// after, at 0.98 s, and settles at 1.38 s.
constexpr double imageFadeDuration = 0.2764858333;
constexpr double descriptionOffset = 0.5171551667;
constexpr double descriptionSlideDuration = 0.45;
constexpr double descriptionFadeDuration = 0.311816;
constexpr double buttonOffset = 0.9818051667;
constexpr double buttonDuration = 0.4;
constexpr double viewFadeDuration = 0.39;
constexpr double sceneDelay = 0.01775216666666668;
// Negative is upwards: the button starts 20 pixels above its resting place and comes down to it.
constexpr double buttonDrop = -20.0;

void setViewOpacity(QWidget* view, double opacity)
{
    // An opacity effect already on the view is reused, so that the call made on every animation
    // step does not build a new one. An effect of another kind is replaced, and Qt deletes it.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

QRect rectIn(QWidget* target, QWidget* view)
{
    // Goes through global coordinates because the view need not be an ancestor or a child of the
    // target, which mapTo and mapFrom would require.
    return QRect(target->mapFromGlobal(view->mapToGlobal(QPoint(0, 0))), view->size());
}

} // namespace

RemoveAnimationContainer::RemoveAnimationContainer(Scheduler* scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler ? *scheduler : Scheduler::mainQueue())
    , m_resultsAnimationView(new SuccessRemoveResultsAnimationView(this))
    , m_showDetailsButton(
          new QPushButton(RemoveListViewControllerLocalizable::showDetailsButtonTitle(), this))
{
    ProgramButton::applyKind(m_showDetailsButton, ProgramButton::Kind::standard);
    m_showDetailsButton->adjustSize();
    // Before any animation the button is opaque and at its resting place; animateResults sets the
    // hidden starting state.
    m_buttonLayer.setOpacity(1.0);
    m_buttonLayer.setScale(0.0);
    m_fadeLayer.setOpacity(0.0);
    connect(m_showDetailsButton, &QPushButton::clicked, this, &RemoveAnimationContainer::hideResults);
    connect(&m_buttonLayer.layer(), &AnimationLayer::needsDisplay, this,
        &RemoveAnimationContainer::applyButtonValues);
    connect(&m_fadeLayer.layer(), &AnimationLayer::needsDisplay, this, &RemoveAnimationContainer::applyFade);
}

RemoveAnimationContainer::~RemoveAnimationContainer()
{
    *m_alive = false;
}

void RemoveAnimationContainer::setClock(AnimationLayer::Clock clock)
{
    // Kept for the snapshot layers, which addLayer creates later. Layers already in m_layers stay
    // on the clock they had, so the clock has to be set before animateResults.
    m_clock = clock;
    m_buttonLayer.layer().setClock(clock);
    m_fadeLayer.layer().setClock(clock);
    m_resultsAnimationView->setClock(std::move(clock));
}

QList<QWidget*> RemoveAnimationContainer::viewsToHide() const
{
    QList<QWidget*> views;
    // Views deleted since they were hidden are left out, so the result can be shorter than the
    // stored list.
    for (const QPointer<QWidget>& view : m_viewsToHide) {
        if (view)
            views.append(view);
    }
    return views;
}

std::optional<QImage> RemoveAnimationContainer::snapshotImage(QWidget* view)
{
    // A null view or one without area gives no picture, and animateResults then gives up before it
    // has changed anything.
    if (!view || view->width() <= 0 || view->height() <= 0)
        return std::nullopt;
    const QImage image = view->grab().toImage();
    if (image.isNull())
        return std::nullopt;
    return image;
}

ResultSceneLayer& RemoveAnimationContainer::addLayer(const QString& name)
{
    auto layer = std::make_unique<ResultSceneLayer>(name);
    if (m_clock)
        layer->layer().setClock(m_clock);
    // With the anchor at the top left corner, a layer's position is simply the corner of the
    // rectangle it stands for.
    layer->anchorPoint = QPointF(0, 0);
    connect(&layer->layer(), &AnimationLayer::needsDisplay, this, qOverload<>(&QWidget::update));
    m_layers.push_back(std::move(layer));
    // The vector holds pointers, so this reference stays valid when further layers are added.
    return *m_layers.back();
}

bool RemoveAnimationContainer::animateResults(QWidget* contentView, QWidget* descriptionView,
    const QList<QWidget*>& viewsToFadeOut, const QList<QWidget*>& viewsToFadeIn, const QString& sizeText,
    const QString& messageText)
{
    // Both pictures are taken before the first change, while the views are still shown; a failure
    // here leaves the sheet as it was.
    const std::optional<QImage> contentSnapshot = snapshotImage(contentView);
    const std::optional<QImage> descriptionSnapshot = snapshotImage(descriptionView);
    if (!contentSnapshot || !descriptionSnapshot || !descriptionView->parentWidget())
        return false;

    const QRect contentRect = rectIn(this, contentView);
    const QRect descriptionRect = rectIn(this, descriptionView);
    const auto image = [](const QImage& snapshot) {
        return std::make_shared<Image>(QSizeF(snapshot.deviceIndependentSize()), QList<QImage> { snapshot });
    };

    // Added first and therefore painted first, which puts the content picture on top while the two
    // overlap.
    ResultSceneLayer& description = addLayer(QStringLiteral("review and confirm"));
    description.setBounds(descriptionRect.width(), descriptionRect.height());
    description.setPosition(descriptionRect.x(), descriptionRect.y());
    description.contents = image(*descriptionSnapshot);
    // Slides down until its top edge reaches the container's bottom edge. The fade is shorter than
    // the slide, 0.31 s against 0.45 s, so the picture is transparent before it gets there.
    description.animate(QStringLiteral("positionYAnimation"), QStringLiteral("position.y"), QVariant(),
        double(height()), descriptionOffset, descriptionSlideDuration);
    description.animate(QStringLiteral("opacityAnimation"), QStringLiteral("opacity"), QVariant(), 0.0,
        descriptionOffset, descriptionFadeDuration);

    ResultSceneLayer& content = addLayer(QStringLiteral("Image Layer"));
    content.setBounds(contentRect.width(), contentRect.height());
    content.setPosition(contentRect.x(), contentRect.y());
    content.contents = image(*contentSnapshot);
    content.animate(QStringLiteral("opacityAnimation2"), QStringLiteral("opacity"), 1.0, 0.0, imageFadeOffset,
        imageFadeDuration);

    m_buttonLayer.setOpacity(0.0);
    // The scale value serves as the button's vertical offset in pixels; nothing is scaled.
    m_buttonLayer.setScale(buttonDrop);
    m_buttonLayer.animate(QStringLiteral("transformScaleAnimation"), QStringLiteral("transform"), buttonDrop,
        0.0, buttonOffset, buttonDuration);
    m_buttonLayer.animate(QStringLiteral("opacityAnimation21"), QStringLiteral("opacity"), QVariant(), 1.0,
        buttonOffset, buttonDuration);
    // Applied at once, so the button is already transparent during the wait before its own
    // animation.
    applyButtonValues();

    // The fade starts about half a second later, and the guarded pointers let a view be deleted in
    // the meantime.
    QList<QPointer<QWidget>> out(viewsToFadeOut.begin(), viewsToFadeOut.end());
    QList<QPointer<QWidget>> in(viewsToFadeIn.begin(), viewsToFadeIn.end());
    // Waits 517 ms, in step with the start of the description's slide. The weak pointer expires
    // with the container, so a late call does not touch a deleted object.
    m_scheduler.after(
        qRound(descriptionOffset * 1000), [this, alive = std::weak_ptr<bool>(m_alive), out, in] {
            if (alive.lock())
                fadeViews(out, in);
        });

    m_resultsAnimationView->showResults(sizeText, messageText, sceneDelay);

    m_viewsToHide = { contentView, descriptionView };
    // Hidden only now that the pictures exist; the container draws those in the same places, so
    // the change is not visible.
    contentView->hide();
    descriptionView->hide();
    raise();
    update();
    return true;
}

void RemoveAnimationContainer::fadeViews(
    const QList<QPointer<QWidget>>& out, const QList<QPointer<QWidget>>& in)
{
    // The lists are stored before the animation starts, since applyFade reads them on each step.
    m_fadingOut = out;
    m_fadingIn = in;
    if (out.isEmpty() && in.isEmpty())
        return;
    // One progress value from 0 to 1 drives both lists, which keeps them in step: at 0.25 the
    // outgoing views have opacity 0.75 and the incoming ones 0.25.
    m_fadeLayer.animate(QStringLiteral("fade"), QStringLiteral("opacity"), 0.0, 1.0, 0.0, viewFadeDuration);
    applyFade();
}

void RemoveAnimationContainer::applyFade()
{
    const double progress = m_fadeLayer.value(QStringLiteral("opacity"));
    for (const QPointer<QWidget>& view : m_fadingOut) {
        if (view)
            setViewOpacity(view, 1.0 - progress);
    }
    for (const QPointer<QWidget>& view : m_fadingIn) {
        if (view)
            setViewOpacity(view, progress);
    }
}

void RemoveAnimationContainer::applyButtonValues()
{
    // Clamped so that the widget gets a valid opacity whatever the animation yields.
    const double opacity = std::clamp(m_buttonLayer.value(QStringLiteral("opacity")), 0.0, 1.0);
    const double offset = m_buttonLayer.value(QStringLiteral("transform"));
    setViewOpacity(m_showDetailsButton, opacity);
    const QSize size = m_showDetailsButton->sizeHint();
    // Centred, with 24 pixels below it at rest. In a 720 by 520 container a 120 by 30 button lies
    // at x 300, y 466, and at the start of its drop, with offset -20, at y 446.
    m_showDetailsButton->setGeometry((width() - size.width()) / 2,
        height() - size.height() - 24 + qRound(offset), size.width(), size.height());
}

void RemoveAnimationContainer::resizeEvent(QResizeEvent*)
{
    m_resultsAnimationView->setGeometry(rect());
    // The button's place depends on the container's size, so it is worked out again, with the
    // animated offset of the moment.
    applyButtonValues();
}

void RemoveAnimationContainer::hideResults()
{
    // The list is emptied as it is taken, so a second call shows nothing again.
    for (const QPointer<QWidget>& view : std::exchange(m_viewsToHide, {})) {
        if (view)
            view->show();
    }
    setParent(nullptr);
    hide();
    // Runs while the container still exists but is already out of its parent.
    if (m_hideAnimationCompletion)
        m_hideAnimationCompletion();
    // Deleted later because this can run inside the clicked signal of the button, which is a child
    // of the container.
    deleteLater();
}

void RemoveAnimationContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const auto& layer : m_layers)
        layer->paint(painter);
}
