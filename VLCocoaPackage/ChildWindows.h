#pragma once

#include <QList>

class QWidget;

// Windows attached above a parent window: each child stays above its parent (it becomes
// a transient window of the parent) and the parent lists its children in the order they
// were attached. A parent's list goes with the parent.
namespace ChildWindows {

void addChildWindow(QWidget* parent, QWidget* child);
void removeChildWindow(QWidget* parent, QWidget* child);
// The live children of `parent`, oldest first.
QList<QWidget*> childWindows(const QWidget* parent);

} // namespace ChildWindows
