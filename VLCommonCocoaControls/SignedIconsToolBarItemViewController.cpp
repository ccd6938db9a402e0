/*
 * Keeps one tab's view in step with its item, configurator and state. Mouse and window reports
 * from the view each change one flag of the state, and a real change leads to a full re-render in
 * updateView(). The icon is the exception: it is only asked to repaint and fetches its tint while
 * painting. A click isn't acted on here but passed to the delegate, which answers through
 * setIsSelected().
 */
#include "VLCommonCocoaControls/SignedIconsToolBarItemViewController.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
// The icon of a tab, drawn through its controller at every paint so it follows the state.
class IconView : public QWidget {
public:
    using Draw = std::function<void(QPainter&, const QRect&)>;
    IconView(Draw draw, QWidget* parent)
        : QWidget(parent)
        , m_draw(std::move(draw))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_draw(painter, rect());
    }

private:
    Draw m_draw;
};
} // namespace

SignedIconsToolBarItemViewController::SignedIconsToolBarItemViewController(QObject* parent)
    : QObject(parent)
{
}

// The icon view's callback holds a bare pointer to this controller, so the view must not outlive
// it. If a parent widget has already destroyed the view, the QPointer is null and the delete does
// nothing.
SignedIconsToolBarItemViewController::~SignedIconsToolBarItemViewController()
{
    delete m_view;
}

void SignedIconsToolBarItemViewController::setItem(std::optional<SignedIconsToolBarItem> item)
{
    m_item = std::move(item);
    updateView();
}

void SignedIconsToolBarItemViewController::setConfigurator(
    std::shared_ptr<const SignedIconsToolBarItemStateConfigurator> configurator)
{
    m_configurator = std::move(configurator);
    updateView();
}

void SignedIconsToolBarItemViewController::setState(const State& state)
{
    // Repeated reports of the same state stop here, which saves restyling and a new layout pass.
    if (state == m_state)
        return;
    m_state = state;
    updateView();
}

void SignedIconsToolBarItemViewController::setIsSelected(bool selected)
{
    // Works on a copy so that the other three flags keep their values and setState() can still
    // compare old with new.
    State state = m_state;
    state.isSelected = selected;
    setState(state);
}

VLEventAnnouncerView* SignedIconsToolBarItemViewController::view()
{
    if (m_view)
        return m_view;
    m_view = new VLEventAnnouncerView();
    // The icon centred over its title.
    m_layout = new QVBoxLayout(m_view);
    m_imageView
        = new IconView([this](QPainter& painter, const QRect& rect) { drawIcon(painter, rect); }, m_view);
    m_titleLabel = new AttributedTextLabel(m_view);
    // Lets the mouse through the label and the icon, so hover, press and click reach the tab's
    // view wherever the pointer is.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout->addWidget(m_imageView, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
    m_view->awakeFromNib();
    // Values set before the view existed were only stored; this shows them.
    updateView();
    return m_view;
}

QMargins SignedIconsToolBarItemViewController::contentMargins() const
{
    return m_layout ? m_layout->contentsMargins() : QMargins();
}

QSize SignedIconsToolBarItemViewController::imageSize() const
{
    // updateView() gives the icon a fixed size, so its minimum size is the size last rendered.
    return m_imageView ? m_imageView->minimumSize() : QSize();
}

int SignedIconsToolBarItemViewController::imageViewToLabel() const
{
    return m_layout ? m_layout->spacing() : 0;
}

void SignedIconsToolBarItemViewController::isInKeyWindowChanged(VLEventAnnouncerView& view)
{
    State state = m_state;
    state.isInKeyWindow = view.isInKeyWindow();
    setState(state);
}

void SignedIconsToolBarItemViewController::isHoveredChanged(VLEventAnnouncerView& view)
{
    State state = m_state;
    state.isHovered = view.isHovered();
    setState(state);
}

void SignedIconsToolBarItemViewController::isPressedChanged(VLEventAnnouncerView& view)
{
    State state = m_state;
    state.isPressed = view.isPressed();
    setState(state);
}

void SignedIconsToolBarItemViewController::shouldSelect(VLEventAnnouncerView&)
{
    if (m_delegate)
        m_delegate->shouldSelect(*this);
}

void SignedIconsToolBarItemViewController::updateView()
{
    // The view, item and configurator may arrive in any order; nothing is rendered until all three
    // are there. Clearing the item or configurator later leaves the last look in place.
    if (!m_view || !m_item || !m_configurator)
        return;
    const SignedIconsToolBarItemStateConfigurator& configurator = *m_configurator;
    m_view->setCornerRadius(configurator.cornerRadius());
    m_view->setBackgroundColor(configurator.backgroundColor(m_state));
    m_view->setDelegate(WeakReference<VLEventAnnouncerViewDelegate>(this));
    if (m_imageView)
        m_imageView->update();
    const QColor titleColor = configurator.titleColor(m_state);
    // Without a generator the label keeps its previous title.
    if (const auto generator = configurator.titleGenerator(titleColor))
        m_titleLabel->setAttributedStringValue(generator->attributedString(m_item->title));
    m_layout->setContentsMargins(configurator.itemInsets());
    const QSizeF iconSize = configurator.iconFrameSize();
    m_imageView->setFixedSize(qRound(iconSize.width()), qRound(iconSize.height()));
    m_layout->setSpacing(qRound(configurator.iconTitleOffset()));
}

void SignedIconsToolBarItemViewController::drawIcon(QPainter& painter, const QRect& rect) const
{
    // Runs at paint time, when the item or configurator may have been cleared since the last
    // render.
    if (!m_item || !m_item->templateIcon || !m_configurator)
        return;
    const ImagePtr tinted = m_item->templateIcon->tintedTemplateImage(m_configurator->iconColor(m_state));
    tinted->draw(painter, rect);
}
