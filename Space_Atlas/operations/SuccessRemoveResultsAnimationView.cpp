/*
 * Turns one call into a timed stack of layers and paints it. showResults drops the old scene,
 * checks both images and only then adds layers through addLayer, giving each its resting geometry
 * and animations whose offsets are added to the delay. addLayer connects a layer's needsDisplay
 * signal to the widget's update, so a running animation leads to paintEvent, which walks the same
 * list. The order in which layers are added is therefore also the stacking order.
 */
#include "Space_Atlas/operations/SuccessRemoveResultsAnimationView.h"

#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/SystemFonts.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"

#include <QLoggingCategory>
#include <QPainter>

namespace {

Q_LOGGING_CATEGORY(successScene, "spaceatlas.operations.successscene")

const QString widthKey = QStringLiteral("bounds.size.width");
const QString heightKey = QStringLiteral("bounds.size.height");
const QString opacityKey = QStringLiteral("opacity");
const QString positionYKey = QStringLiteral("position.y");
const QString transformKey = QStringLiteral("transform");

// The divisors are floating point on purpose: 214 / 255 in integers would be 0. The result is an
// opaque light blue, 214, 241, 255.
const QColor checkColor = QColor::fromRgbF(214 / 255.0, 241 / 255.0, 1.0, 1.0);

// Escaping comes first, so that a character with a meaning in the markup is shown as text instead
// of being read as a tag.
AttributedString styled(const std::shared_ptr<MarkupBridge>& bridge, const QString& plain)
{
    return bridge->convertString(bridge->escapedText(plain));
}

// The size text: the tagged number in bold and the main text colour, the rest in medium
// weight and the callout colour.
std::shared_ptr<MarkupBridge> sizeTextBridge()
{
    // The default tag styles the whole text and "b" overrides font and colour inside it. The kern
    // is the same for both, so letter spacing does not change where the number ends.
    auto bridge = std::make_shared<MarkupBridge>();
    const QString whole = MarkupBridge::defaultTagString();
    bridge->setFont(SystemFonts::font(40, QFont::Medium), whole);
    bridge->setForegroundColor(FigmaColor(FigmaColor::text_callout__56percents_).color(), whole);
    bridge->setKern(1.22f, whole);
    bridge->setDefaultParagraphStyleWithAlignment(TextAttributes::TextAlignment::Center, whole);
    bridge->setKern(1.22f, QStringLiteral("b"));
    bridge->setFont(SystemFonts::font(40, QFont::Bold), QStringLiteral("b"));
    bridge->setForegroundColor(FigmaColor(FigmaColor::text_main__100percents_).color(), QStringLiteral("b"));
    return bridge;
}

} // namespace

const QString SuccessRemoveResultsAnimationView::shadowImageName = QStringLiteral("PastedImage-38");
const QString SuccessRemoveResultsAnimationView::circleImageName = QStringLiteral("PastedImage-42");

SuccessRemoveResultsAnimationView::SuccessRemoveResultsAnimationView(QWidget* parent)
    : QWidget(parent)
{
    // Pixels that no layer covers stay see-through, so what lies behind the widget shows around
    // the scene.
    setAttribute(Qt::WA_TranslucentBackground);
}

SuccessRemoveResultsAnimationView::~SuccessRemoveResultsAnimationView() = default;

// Returns the first layer with exactly this name, or null. The view owns the layer, so the pointer
// is good only until the next showResults clears the list.
const ResultSceneLayer* SuccessRemoveResultsAnimationView::sceneLayer(const QString& name) const
{
    for (const auto& layer : m_layers) {
        if (layer->name() == name)
            return layer.get();
    }
    return nullptr;
}

// The returned reference stays valid while more layers are added: the vector may move its
// unique_ptrs, but the layers themselves stay where they are on the heap.
ResultSceneLayer& SuccessRemoveResultsAnimationView::addLayer(const QString& name)
{
    auto layer = std::make_unique<ResultSceneLayer>(name);
    if (m_clock)
        layer->layer().setClock(m_clock);
    // update() has several overloads, hence qOverload to pick the one without arguments.
    connect(&layer->layer(), &AnimationLayer::needsDisplay, this, qOverload<>(&QWidget::update));
    m_layers.push_back(std::move(layer));
    return *m_layers.back();
}

void SuccessRemoveResultsAnimationView::showResults(
    const QString& sizeText, const QString& messageText, double delay)
{
    // Stored before the images are checked, so showResultsDelay() tells the last requested delay
    // even when the scene is skipped.
    m_showResultsDelay = delay;
    m_layers.clear();
    // Needed here as well as at the end: when an image is missing the method returns early, and
    // the old scene must still vanish from the screen.
    update();

    const ImagePtr shadowImage = Image::named(shadowImageName);
    const ImagePtr circleImage = Image::named(circleImageName);
    // The images ship with the program; without them the success line alone tells the result.
    for (const auto& [image, name] :
        { std::pair { shadowImage, shadowImageName }, { circleImage, circleImageName } }) {
        // Both images are checked before the first layer is made, so a missing one leaves an empty
        // list and not half a scene.
        if (!image) {
            qCWarning(successScene, "Unable to locate image named '%s'; the success scene is skipped",
                qUtf8Printable(name));
            return;
        }
    }

    // Read once: the widget needs its final width before the call, as a later resize does not move
    // the layers.
    const double W = width();
    const double d = delay;
    // Opacities fade from the layer's own value.
    auto fade = [d](ResultSceneLayer& layer, const QString& key, double duration, double offset, double to) {
        layer.animate(key, opacityKey, QVariant(), to, d + offset, duration);
    };

    // Grows from nothing to 800 by 800 while fading from 0.46. The fade ends at 0.829456 +
    // 0.999774 = 1.82923 s, the growth at 2.680495 s, so the shadow is gone before it reaches full
    // size.
    ResultSceneLayer& shadow = addLayer(QStringLiteral("shadow dissapearing"));
    shadow.setBounds(0, 0);
    shadow.setPosition(W * 0.5, 160);
    shadow.contents = shadowImage;
    shadow.setOpacity(0.46);
    shadow.animate(
        QStringLiteral("boundsSizeWidthAnimation1"), widthKey, QVariant(), 800.0, d + 0.829456, 1.851039);
    shadow.animate(
        QStringLiteral("boundsSizeHeightAnimation1"), heightKey, QVariant(), 800.0, d + 0.829456, 1.851039);
    fade(shadow, QStringLiteral("opacityAnimation15"), 0.999774, 0.829456, 0.0);

    // Starts to appear 0.0675 s before it grows, as a dot of 15 by 15.
    ResultSceneLayer& circle = addLayer(QStringLiteral("circle bg"));
    circle.setBounds(15, 15);
    circle.setPosition(W * 0.5, 168);
    circle.contents = circleImage;
    circle.setOpacity(0);
    fade(circle, QStringLiteral("opacityAnimation16"), 0.4, 0.761956, 1.0);
    circle.animate(
        QStringLiteral("boundsSizeWidthAnimation2"), widthKey, QVariant(), 225.0, d + 0.829456, 0.42087);
    circle.animate(
        QStringLiteral("boundsSizeHeightAnimation2"), heightKey, QVariant(), 225.0, d + 0.829456, 0.42087);
    // The circle overshoots to 225 and settles at 195. This step starts exactly where the growth
    // ends, 0.829456 + 0.42087 = 1.250326; change one of these times and the other has to follow,
    // or the size jumps or pauses.
    circle.animate(
        QStringLiteral("boundsSizeWidthAnimation3"), widthKey, 225.0, 195.0, d + 1.250326, 0.389268);
    circle.animate(
        QStringLiteral("boundsSizeHeightAnimation3"), heightKey, 225.0, 195.0, d + 1.250326, 0.389268);

    // The check mark: two rounded bars growing from their anchors.
    auto checkStroke = [this](const QString& name, double x, double y, double rotation) -> ResultSceneLayer& {
        // A stroke starts with no height and no opacity. Its anchor is the corner at 0, 0, so a
        // growing height extends the bar away from a fixed point.
        ResultSceneLayer& stroke = addLayer(name);
        stroke.setBounds(11, 0);
        stroke.setPosition(x, y);
        stroke.anchorPoint = QPointF(0, 0);
        stroke.setOpacity(0);
        stroke.backgroundColor = checkColor;
        stroke.cornerRadius = 3;
        stroke.rotationDegrees = rotation;
        return stroke;
    };
    // Added before the left stroke, so it lies beneath it, yet it starts later: 1.362624 against
    // 1.253.
    ResultSceneLayer& right = checkStroke(QStringLiteral("right side check"), W * 0.5 - 11, 193, -135);
    right.animate(QStringLiteral("boundsSizeHeightAnimation4"), heightKey, 0.0, 62.0, d + 1.362624, 0.6);
    // To two, not one: full opacity halfway through.
    fade(right, QStringLiteral("opacityAnimation17"), 0.6, 1.362624, 2.0);
    // At 45 degrees a length of 31 covers about 22 across and 22 down, so the bar ends near W *
    // 0.5 - 11.8, 192.4, beside the right stroke's anchor at W * 0.5 - 11, 193. Moving one stroke
    // means moving both.
    ResultSceneLayer& left = checkStroke(QStringLiteral("left side check"), W * 0.5 - 33.75, 170.5, -45);
    left.animate(QStringLiteral("boundsSizeHeightAnimation5"), heightKey, 0.0, 31.0, d + 1.253, 0.3);
    fade(left, QStringLiteral("opacityAnimation18"), 0.3, 1.253, 1.0);

    using Alignment = TextStyleApplierGenerator::TextAlignment;
    ResultSceneLayer& congratulations = addLayer(QStringLiteral("congratulations"));
    congratulations.text = styled(TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_,
                                      *FigmaTextStyle::fromRawValue(27), std::nullopt, Alignment::Center),
        RemoveListViewControllerLocalizable::congratulationsLabel());
    congratulations.setBounds(W, 44);
    congratulations.setPosition(1, 285);
    congratulations.anchorPoint = QPointF(0, 0);
    congratulations.setOpacity(0);
    // The slide ends at 285, the y set above, so the animated and the resting place agree.
    congratulations.animate(
        QStringLiteral("positionYAnimation4"), positionYKey, 265.0, 285.0, d + 1.669943, 0.4);
    fade(congratulations, QStringLiteral("opacityAnimation19"), 0.4, 1.669943, 1.0);

    ResultSceneLayer& message = addLayer(QStringLiteral("youJustSuccesfullyRemovedLayer"));
    message.text = styled(TextStyleApplierGenerator::generate(FigmaColor::text_callout__56percents_,
                              *FigmaTextStyle::fromRawValue(32), std::nullopt, Alignment::Center),
        messageText);
    message.setBounds(W, 18);
    message.setPosition(0, 324);
    message.anchorPoint = QPointF(0, 0);
    message.setOpacity(0);
    // The texts overlap in time: this one starts at 2.0, before the title has settled at 2.069943,
    // and the size starts at 2.264053, before this one settles at 2.4.
    message.animate(QStringLiteral("positionYAnimation5"), positionYKey, 314.0, 324.0, d + 2.0, 0.4);
    fade(message, QStringLiteral("opacityAnimation20"), 0.4, 2.0, 1.0);

    ResultSceneLayer& size = addLayer(QStringLiteral("removed size"));
    // Not escaped, unlike the other two texts, because the "b" tag in it has to work as markup.
    size.text = sizeTextBridge()->convertString(sizeText);
    size.setBounds(W, 60);
    size.setPosition(W * 0.5, 371);
    // Anchored at the middle of its top edge, so the scaling spreads evenly to both sides. With
    // the position at half the width, the unscaled layer still spans 0 to W.
    size.anchorPoint = QPointF(0.5, 0);
    size.setOpacity(0);
    size.setScale(1.2);
    size.animate(QStringLiteral("transformScaleAnimation"), transformKey, 1.4, 1.0, d + 2.264053, 0.4);
    size.animate(QStringLiteral("positionYAnimation6"), positionYKey, 341.0, 371.0, d + 2.264053, 0.4);
    fade(size, QStringLiteral("opacityAnimation21"), 0.4, 2.264053, 1.0);
    update();
}

void SuccessRemoveResultsAnimationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const auto& layer : m_layers)
        layer->paint(painter);
}
