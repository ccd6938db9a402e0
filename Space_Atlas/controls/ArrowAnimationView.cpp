/*
 * Draws three arrow images whose place and opacity come from one animation layer each. setAnimated
 * rebuilds the layers, and when animating it gives each layer a manager loaded with the steps of
 * one shared table; the layers then ask for repaints and paintEvent reads their current values.
 * The first arrow's finished cycles lower a counter shared by all views, and at zero the view
 * whose handler saw it goes static.
 */
#include "Space_Atlas/controls/ArrowAnimationView.h"

#include "VLCocoaPackage/RepeatingAnimationsManager.h"

#include <QPainter>

namespace {

int g_remainingArrowAnimationCycles = 3;

struct ArrowSpec {
    const char* image;
    double width;
    double offsetX;
};
constexpr ArrowSpec arrowSpecs[ArrowAnimationView::arrowCount] = {
    { "01", 29, 0 },
    { "02", 27, 12 },
    { "03", 28, 23 },
};

// One step of the sequence for all three arrows, with each arrow's start time and length in
// seconds.
struct Row {
    const char* keyPath;
    enum From { FromBase, FromBasePlus2, FromBasePlus20, FromCurrent } from;
    enum To { ToBasePlus2, ToBase, ToZero, ToOpaque, ToTransparent } to;
    double offset[ArrowAnimationView::arrowCount];
    double duration[ArrowAnimationView::arrowCount];
};

constexpr double fade = 0.200556;
constexpr double sweep = 0.545898;
// The times fit together: the first arrow starts its sweep before the others, but all reach x = 0
// at once, 1.645898 + 0.6 = 1.7 + 0.545898 = 2.245898, which is also when the fade out ends,
// 2.045342 + 0.200556. The way back starts at 2.331712, while they are invisible. For the first
// and third arrow the last fade in ends at 4.131712 + 0.200556 = 4.332268, the repeat interval.
constexpr Row rows[] = {
    { "position.x", Row::FromBase, Row::ToBasePlus2, { 1.0, 1.067293, 1.124877 }, { 0.4, 0.4, 0.4 } },
    { "position.x", Row::FromCurrent, Row::ToZero, { 1.645898, 1.7, 1.7 }, { 0.6, sweep, sweep } },
    { "opacity", Row::FromCurrent, Row::ToTransparent, { 2.045342, 2.045342, 2.045342 },
        { fade, fade, fade } },
    { "position.x", Row::FromBasePlus20, Row::ToBase, { 2.331712, 2.331712, 2.331712 }, { 0.4, 0.4, 0.4 } },
    { "opacity", Row::FromCurrent, Row::ToOpaque, { 2.331712, 2.331712, 2.331712 }, { fade, fade, fade } },
    { "position.x", Row::FromBase, Row::ToBasePlus2, { 2.8, 2.8, 2.8 }, { 0.4, 0.4, 0.4 } },
    { "position.x", Row::FromCurrent, Row::ToZero, { 3.445898, 3.5, 3.5 }, { 0.6, sweep, sweep } },
    { "opacity", Row::FromCurrent, Row::ToTransparent, { 3.845342, 3.845342, 3.845342 },
        { fade, fade, fade } },
    { "position.x", Row::FromBasePlus20, Row::ToBase, { 4.131712, 4.111712, 4.131712 }, { 0.4, 0.4, 0.4 } },
    { "opacity", Row::FromCurrent, Row::ToOpaque, { 4.131712, 4.111712, 4.131712 }, { fade, fade, fade } },
};

QVariant fromValue(Row::From from, double base)
{
    switch (from) {
    case Row::FromBase:
        return base;
    case Row::FromBasePlus2:
        return base + 2;
    case Row::FromBasePlus20:
        return base + 20;
    case Row::FromCurrent:
        break;
    }
    // FromCurrent ends here: an invalid value means the step names no start of its own.
    return {};
}

QVariant toValue(Row::To to, double base)
{
    switch (to) {
    case Row::ToBasePlus2:
        return base + 2;
    case Row::ToBase:
        return base;
    case Row::ToZero:
        // The view's left edge for every arrow, whatever its base.
        return 0;
    case Row::ToOpaque:
        return 1;
    case Row::ToTransparent:
        return 0;
    }
    return {};
}

} // namespace

ArrowAnimationView::ArrowAnimationView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int index = 0; index < arrowCount; ++index)
        m_images[std::size_t(index)] = Image::named(QString::fromLatin1(arrowSpecs[index].image));
    showStaticArrows();
}

ArrowAnimationView::~ArrowAnimationView()
{
    // Removes the layers while the view's members still exist; older roots waiting for deleteLater
    // are its children and go with it.
    delete m_root;
}

int ArrowAnimationView::remainingArrowAnimationCycles()
{
    return g_remainingArrowAnimationCycles;
}

void ArrowAnimationView::setRemainingArrowAnimationCycles(int cycles)
{
    g_remainingArrowAnimationCycles = cycles;
}

void ArrowAnimationView::setClock(AnimationLayer::Clock clock)
{
    // Kept as well as passed on, because each rebuild makes new layers that need it.
    m_clock = std::move(clock);
    for (const auto& arrow : m_arrows)
        if (arrow)
            arrow->setClock(m_clock);
}

void ArrowAnimationView::advanceAnimations()
{
    for (const auto& arrow : m_arrows)
        if (arrow)
            arrow->advance();
}

double ArrowAnimationView::baseX() const
{
    // A 200-wide view gives 75, so the arrows start at 75, 87 and 98.
    return width() / 2.0 - 25.0;
}

void ArrowAnimationView::setAnimated(bool animated)
{
    m_animated = animated;
    if (animated)
        showAnimatedArrows();
    else
        showStaticArrows();
}

bool ArrowAnimationView::rebuildArrows()
{
    // The first arrow's finish handler rebuilds from inside that arrow's own advance, so
    // the old arrows are emptied now and deleted once control returns to the event loop.
    for (const auto& arrow : m_arrows) {
        if (!arrow)
            continue;
        arrow->disconnect(this);
        arrow->removeAllAnimations();
    }
    if (m_root)
        m_root->deleteLater();
    m_root = new QObject(this);
    // Cleared before the image check, so that a missing image leaves nulls, which painting and
    // advancing skip.
    m_arrows = {};
    update();
    for (const ImagePtr& image : m_images)
        if (!image)
            return false;
    const double x0 = baseX();
    for (int index = 0; index < arrowCount; ++index) {
        auto* arrow = new AnimationLayer(m_root);
        if (m_clock)
            arrow->setClock(m_clock);
        arrow->setValue(QStringLiteral("position.x"), x0 + arrowSpecs[index].offsetX);
        arrow->setValue(QStringLiteral("opacity"), 1.0);
        connect(arrow, &AnimationLayer::needsDisplay, this, qOverload<>(&QWidget::update));
        m_arrows[std::size_t(index)] = arrow;
    }
    return true;
}

void ArrowAnimationView::showStaticArrows()
{
    rebuildArrows();
}

void ArrowAnimationView::showAnimatedArrows()
{
    if (g_remainingArrowAnimationCycles < 1) {
        showStaticArrows();
        return;
    }
    if (!rebuildArrows())
        return;
    std::array<std::shared_ptr<RepeatingAnimationsManager>, arrowCount> managers;
    for (int index = 0; index < arrowCount; ++index) {
        AnimationLayer* arrow = m_arrows[std::size_t(index)];
        const double base = arrow->value(QStringLiteral("position.x")).toDouble();
        auto manager = RepeatingAnimationsManager::create(arrow, repeatInterval);
        // One arrow counts for all three, otherwise a cycle would be taken off three times.
        if (index == 0) {
            // Guarded, so that a handler outliving the view still counts the cycle but does not
            // touch the view.
            QPointer<ArrowAnimationView> view(this);
            manager->setOnFinishedAnimation([view](int finished, int count) {
                if (finished != count - 1)
                    return;
                --g_remainingArrowAnimationCycles;
                if (g_remainingArrowAnimationCycles <= 0 && view)
                    view->setAnimated(false);
            });
        }
        for (const Row& row : rows) {
            BasicAnimation animation;
            animation.keyPath = QString::fromLatin1(row.keyPath);
            animation.fromValue = fromValue(row.from, base);
            animation.toValue = toValue(row.to, base);
            animation.beginTime = arrow->currentTime() + row.offset[index];
            animation.duration = row.duration[index];
            // The end value holds until the next step: the first arrow rests at base + 2 from 1.4
            // to 1.645898 s.
            animation.fillMode = BasicAnimation::FillMode::Forwards;
            animation.removedOnCompletion = false;
            animation.timingFunction = BasicAnimation::easeInEaseOut();
            manager->addBaseAnimation(animation);
        }
        managers[std::size_t(index)] = std::move(manager);
    }
    // Started only when all three are filled, so no arrow runs ahead while another is being set
    // up.
    for (const auto& manager : managers)
        manager->startAnimations();
}

void ArrowAnimationView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base place depends on the width, so the layers are built anew and a running sequence
    // starts over.
    setAnimated(m_animated);
}

void ArrowAnimationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double top = height() - arrowHeight;
    for (int index = 0; index < arrowCount; ++index) {
        AnimationLayer* arrow = m_arrows[std::size_t(index)];
        if (!arrow)
            continue;
        painter.setOpacity(arrow->presentationValue(QStringLiteral("opacity")).toDouble());
        const double x = arrow->presentationValue(QStringLiteral("position.x")).toDouble();
        // An arrow layer exists only when all images were found, so the image is not null here.
        m_images[std::size_t(index)]->draw(painter, QRectF(x, top, arrowSpecs[index].width, arrowHeight));
    }
}
