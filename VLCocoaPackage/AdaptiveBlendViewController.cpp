/*
 * Builds a coloured root with the material inside it and decides, when the view is built, which of
 * the two is seen. That choice reads a process-wide flag and the stored colour, so both have to be
 * set before the first view() call; changing them here later leaves a built view as it is.
 */
#include "VLCocoaPackage/AdaptiveBlendViewController.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCocoaPackage/VisualEffectView.h"

namespace {

bool& hasVisualEffects()
{
    static bool has = true;
    return has;
}

} // namespace

AdaptiveBlendViewController::AdaptiveBlendViewController(QObject* parent)
    : QObject(parent)
{
}

AdaptiveBlendViewController::~AdaptiveBlendViewController()
{
    // A view never placed in a parent is still ours.
    if (m_view && !m_view->parentWidget())
        delete m_view;
}

bool AdaptiveBlendViewController::systemHasVisualEffects()
{
    return hasVisualEffects();
}

void AdaptiveBlendViewController::setSystemHasVisualEffects(bool has)
{
    hasVisualEffects() = has;
}

QWidget* AdaptiveBlendViewController::view()
{
    // Null again once a parent has deleted the view, since m_view is a QPointer; the next call
    // then builds a new one.
    if (!m_view) {
        // What the interface file holds: the coloured root and the material filling it.
        auto* root = new ColoredView;
        IsMouseOver::addSubviewPinned(root, new VisualEffectView);
        // Stored before awakeFromNib runs, because that method works on m_view.
        m_view = root;
        awakeFromNib();
    }
    return m_view;
}

void AdaptiveBlendViewController::awakeFromNib()
{
    const QList<QWidget*> children = m_view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto* material = children.isEmpty() ? nullptr : qobject_cast<VisualEffectView*>(children.first());
    if (!material)
        return;
    const bool hasMaterial = systemHasVisualEffects();
    material->setHidden(!hasMaterial);
    if (auto* root = qobject_cast<ColoredView*>(m_view))
        root->setBackgroundColor(hasMaterial ? QColor(Qt::transparent) : m_oldOSBackgroundColor);
}
