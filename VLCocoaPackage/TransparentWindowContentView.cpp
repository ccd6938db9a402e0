/*
 * Sets up a view that leaves its background unpainted, so only its children are seen.
 */
#include "VLCocoaPackage/TransparentWindowContentView.h"

TransparentWindowContentView::TransparentWindowContentView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TransparentWindowContentView::paintEvent(QPaintEvent*) { }
