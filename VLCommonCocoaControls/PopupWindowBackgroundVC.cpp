/*
 * Builds a popup's layered background on the first call to view() and cuts it to rounded corners.
 * The root holds the backdrop, with the drawn popup view added after it and so above it.
 * viewDidLoad() then applies colours, radii and header height, and an event filter renews the
 * corner mask whenever the root is resized.
 */
#include "VLCommonCocoaControls/PopupWindowBackgroundVC.h"

#include "VLCocoaPackage/AdaptiveBlendViewControllerContainer.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>

PopupWindowBackgroundVC::PopupWindowBackgroundVC(QObject* parent)
    : QObject(parent)
    , m_headerHeight(VCGUIConstants::popupHeaderHeight)
{
}

PopupWindowBackgroundVC::~PopupWindowBackgroundVC()
{
    // A parent deletes its own children, so the view is freed here only while it has none. The
    // QPointer is null if the view has already been destroyed.
    if (m_view && !m_view->parent())
        delete m_view.data();
}

QWidget* PopupWindowBackgroundVC::view()
{
    if (m_view)
        return m_view;
    auto* root = new ColoredView;
    root->resize(400, 300);
    auto* blend = new AdaptiveBlendViewControllerContainer;
    IsMouseOver::addToContainer(blend, root);
    blend->awakeFromNib();
    auto* mainView = new PopupWindowMainView(root->rect());
    IsMouseOver::addToContainer(mainView, root);
    // Set before viewDidLoad(), which uses these pointers. It also makes a nested view() call
    // return this root instead of building a second one.
    m_view = root;
    m_coloredView = root;
    m_adaptiveBlend = blend;
    m_mainView = mainView;
    viewDidLoad();
    return m_view;
}

// An override must call this version, or the root gets neither its resize filter nor its first
// mask.
void PopupWindowBackgroundVC::viewDidLoad()
{
    const qreal radius = VCGUIConstants::popupWindowCornerRadius;
    m_coloredView->setBackgroundColor(Qt::transparent);
    m_coloredView->setCornerRadius(radius);
    m_view->installEventFilter(this);
    clipToCorners();
    if (m_adaptiveBlend) {
        // The backdrop's radius is set only when the blend's content is a ColoredView; other
        // content relies on the root's mask for its corners.
        if (auto* backdrop = qobject_cast<ColoredView*>(m_adaptiveBlend->contentController()->view()))
            backdrop->setCornerRadius(radius);
    }
    if (m_mainView)
        m_mainView->setHeaderHeight(m_headerHeight);
}

bool PopupWindowBackgroundVC::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a window being destroyed is no longer of its class.
    if (event->type() == QEvent::Resize && watched == m_view)
        clipToCorners();
    return QObject::eventFilter(watched, event);
}

void PopupWindowBackgroundVC::clipToCorners()
{
    const qreal radius = VCGUIConstants::popupWindowCornerRadius;
    QPainterPath corners;
    corners.addRoundedRect(QRectF(m_view->rect()), radius, radius);
    // A mask has a fixed shape and does not follow the widget's size, which is why it is rebuilt
    // on resize.
    m_view->setMask(QRegion(corners.toFillPolygon().toPolygon()));
}
