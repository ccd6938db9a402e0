/*
 * Keeps each parent's attached windows in a named QObject owned by that parent, made on the first
 * attach. Attaching and detaching update both this list and the native transient parent. Entries
 * are QPointers, so a deleted child turns null and is skipped on reading and purged at the next
 * change.
 */
#include "VLCocoaPackage/ChildWindows.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// Holds a parent's children as a child object, so the list goes with the parent.
class ChildWindowList : public QObject {
public:
    explicit ChildWindowList(QWidget* parent)
        : QObject(parent)
    {
        // The class has no Q_OBJECT, so findChild() cannot tell it from other child objects by
        // type; the name does that.
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("VLChildWindows"); }
    std::vector<QPointer<QWidget>> children;
};

ChildWindowList* listOf(const QWidget* parent)
{
    return parent ? parent->findChild<ChildWindowList*>(ChildWindowList::name(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

namespace ChildWindows {

void addChildWindow(QWidget* parent, QWidget* child)
{
    if (!parent || !child || parent == child)
        return;
    ChildWindowList* list = listOf(parent);
    if (!list)
        list = new ChildWindowList(parent);
    // Attaching a child again moves it to the end: A, B, C becomes B, C, A.
    std::erase_if(list->children, [child](const QPointer<QWidget>& c) { return c.isNull() || c == child; });
    list->children.push_back(child);
    // winId() forces the native windows into being; before that windowHandle() may be null.
    parent->winId();
    child->winId();
    child->windowHandle()->setTransientParent(parent->windowHandle());
}

void removeChildWindow(QWidget* parent, QWidget* child)
{
    ChildWindowList* list = listOf(parent);
    if (!list || !child)
        return;
    const auto before = list->children.size();
    std::erase_if(list->children, [child](const QPointer<QWidget>& c) { return c.isNull() || c == child; });
    // A child that has since been given another transient parent keeps it.
    if (list->children.size() != before && child->windowHandle()
        && child->windowHandle()->transientParent() == parent->windowHandle())
        child->windowHandle()->setTransientParent(nullptr);
}

QList<QWidget*> childWindows(const QWidget* parent)
{
    QList<QWidget*> result;
    if (const ChildWindowList* list = listOf(parent)) {
        for (const QPointer<QWidget>& child : list->children) {
            if (child)
                result << child.data();
        }
    }
    return result;
}

} // namespace ChildWindows
