/*
 * Ties a widget's opacity effect to its visibility.
 */
#include "Space_Atlas/app/ViewAlpha.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

QGraphicsOpacityEffect* ViewAlpha::effectOf(QWidget* view)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!effect) {
        // Installing this deletes an effect of another kind, as the widget owns a single one. A
        // later set() to 1 deletes it too.
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    return effect;
}

void ViewAlpha::set(QWidget* view, double alpha)
{
    if (alpha >= 1.0)
        view->setGraphicsEffect(nullptr);
    else
        effectOf(view)->setOpacity(alpha);
    view->setVisible(alpha > 0.0);
}
