/*
 * Hosts the grant-access view in a window with custom controls and closes it once it is no longer
 * needed. The constructor stacks the layers: background colour, the caller's background view, the
 * content and the title. Two configurators then fill them independently, one for the window's look
 * and one for the hosted view. Showing the window is left to an injected action, while the close
 * button, a drag that granted access and an activation with access granted all end in closeWindow.
 */
#include "VLCommonCocoaControls/VLGrantAccessWC.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/Tabs.h"
#include "VLCocoaPackage/WindowWithCustomControls.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/FullDiskAccessSource.h"
#include "VLCommonCocoaControls/PinnedSubviewLayout.h"

#include <QGuiApplication>

namespace {

constexpr PinnedSubviewLayout::Attributes grantAccessWindowPins = PinnedSubviewLayout::Left
    | PinnedSubviewLayout::Top | PinnedSubviewLayout::Width | PinnedSubviewLayout::Height;

} // namespace

VLGrantAccessWC::VLGrantAccessWC(QObject* parent)
    : QObject(parent)
    , m_window(new WindowWithCustomControls(WindowWithCustomControls::Closable))
{
    auto* content = new QWidget;
    m_window->setContentView(content);
    m_windowBGColoredView = new ColoredView(content);
    m_cornersFixer = new ColoredView(content);
    m_backgroundViewContainer = new QWidget(content);
    m_contentContainer = new QWidget(content);
    m_title = new AttributedTextLabel(content);
    PinnedSubviewLayout::addPinnedSubview(content, m_windowBGColoredView, grantAccessWindowPins);
    PinnedSubviewLayout::addPinnedSubview(content, m_backgroundViewContainer, grantAccessWindowPins);
    PinnedSubviewLayout::addPinnedSubview(content, m_contentContainer, grantAccessWindowPins);
    m_title->setGeometry(0, 8, 400, 20);
    m_title->raise();
    // lower() puts a widget beneath all its siblings, so the last one lowered ends up at the very
    // bottom: the background colour, with the corner view just above it. Swapping the two calls
    // would swap the layers.
    m_cornersFixer->lower();
    m_windowBGColoredView->lower();
    // Clears only the Titled bit and keeps the other style bits; the label above serves as the
    // title.
    m_window->setStyleMask(m_window->styleMask() & ~unsigned(WindowWithCustomControls::Titled));
    // The cast gives null under a plain QCoreApplication, which has no application state to
    // follow. Passing `this` as context drops the connection when this object is destroyed.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                didBecomeActive();
        });
    }
}

VLGrantAccessWC::~VLGrantAccessWC()
{
    // The window is not a Qt child of this object, so nothing else here would free it.
    delete m_window;
}

void VLGrantAccessWC::setConfigurator(Configurator configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void VLGrantAccessWC::applyConfigurator()
{
    if (!m_configurator)
        return;
    const Configurator& config = *m_configurator;
    m_window->setControlsLeading(config.controlsLeading);
    m_window->setControlsTop(config.controlsTop);
    m_window->setTarget(
        this, [this] { closeWindow(); }, WindowWithCustomControls::WindowButton::Close);
    // A different view, null included, deletes the earlier one, so this class takes over the view
    // it is given. The same view again is left in place.
    if (config.backgroundView != m_backgroundView) {
        delete m_backgroundView.data();
        m_backgroundView = config.backgroundView;
        if (m_backgroundView)
            PinnedSubviewLayout::addPinnedSubview(
                m_backgroundViewContainer, m_backgroundView, grantAccessWindowPins);
    }
    const QColor background = config.bgColor.value_or(QColor(Qt::transparent));
    m_windowBGColoredView->setBackgroundColor(background);
    m_cornersFixer->setBackgroundColor(background);
    m_windowBGColoredView->setCornerRadius(config.windowCornerRadius);
    if (config.windowTitleStyle)
        m_title->setAttributedStringValue(config.windowTitleStyle->attributedString(config.windowTitle));
    m_title->setGeometry(
        0, 8, m_window->contentView()->width(), m_title->heightForWidth(m_window->contentView()->width()));
}

void VLGrantAccessWC::setGrantAccessConfigurator(VLGrantAccessVC::Configurator configurator)
{
    delete m_grantAccessVC.data();
    m_grantAccessVC = new VLGrantAccessVC;
    // Must come before sizeHint() is read below: an unconfigured view reports a height of 0 and
    // the window would shrink to it.
    m_grantAccessVC->setConfigurator(std::move(configurator));
    setContentView(m_grantAccessVC);
    m_window->resize(m_grantAccessVC->sizeHint());
}

void VLGrantAccessWC::setContentView(QWidget* view)
{
    PinnedSubviewLayout::addPinnedSubview(m_contentContainer, view, grantAccessWindowPins);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    view->show();
}

void VLGrantAccessWC::presentFor(QWidget* parent, bool validate, std::function<void()> completion)
{
    if (!m_presentAction)
        return;
    // The wrapper gives the action a callable completion even when the caller passed an empty one.
    m_presentAction(parent, validate, m_window, [completion = std::move(completion)] {
        if (completion)
            completion();
    });
}

// Runs at each activation of the application; the window stays open while the configurator or its
// source is missing or access is still denied.
void VLGrantAccessWC::didBecomeActive()
{
    if (m_configurator && m_configurator->diskAccessSource
        && m_configurator->diskAccessSource->fullDiskAccessGranted())
        closeWindow();
}

void VLGrantAccessWC::closeWindow()
{
    Tabs::vl_endSheet(m_window);
}
