/*
 * Turns sheet calls into queue requests and finds what lies on top of a window. The two
 * vl_beginSheet overloads wrap the window differently before queueing it, and vl_endSheet picks
 * the way to end it by whether the window has a sheet parent at that moment. vl_topSheet and
 * topSheetOrSelf call each other to follow attached sheets and child windows until a window has
 * neither.
 */
#include "VLCocoaPackage/Tabs.h"

#include "VLCocoaPackage/ChildWindows.h"
#include "VLCocoaPackage/PresentableSheetFactory.h"
#include "VLCocoaPackage/SheetsManager.h"
#include "VLCocoaPackage/WindowSheets.h"
#include "VLCocoaPackage/WindowSimplePresentableSheet.h"
#include "platform/NotificationCenter.h"

#include <QWidget>

namespace Tabs {

void vl_beginSheet(QWidget* parent, QWidget* sheet, std::function<void()> completion)
{
    SheetsManager::shared().enqueue(
        PresentableSheetFactory::presentableWindowSheetFor(sheet, std::move(completion)), parent);
}

void vl_beginSheet(QWidget* parent, QWidget* sheet, std::function<void(int response)> completionHandler)
{
    SheetsManager::shared().enqueue(
        PresentableSheetFactory::presentableSheetFor(
            std::make_shared<WindowSimplePresentableSheet>(sheet), std::move(completionHandler)),
        parent);
}

void vl_endSheet(QWidget* sheet)
{
    vl_endSheet(sheet, WindowSheets::CancelResponse);
}

void vl_endSheet(QWidget* sheet, int returnCode)
{
    if (!sheet)
        return;
    if (WindowSheets::sheetParent(sheet))
        WindowSheets::end(sheet, returnCode);
    else
        platform::NotificationCenter::defaultCenter().post(shouldBeClosedNotification, sheet);
}

bool vl_withdrawSheet(QWidget* sheet)
{
    return SheetsManager::shared().withdraw(sheet);
}

namespace {

QWidget* topSheetOrSelf(QWidget* window)
{
    QWidget* top = vl_topSheet(window);
    return top ? top : window;
}

} // namespace

QWidget* vl_topSheet(const QWidget* window)
{
    if (!window)
        return nullptr;
    const QList<QWidget*> attached = WindowSheets::attachedSheets(window);
    // Attached sheets come before child windows. If sheet S hangs on the window and child C is on
    // S, the result is C, and the window's own children are not looked at.
    if (!attached.isEmpty())
        return topSheetOrSelf(attached.first());
    const QList<QWidget*> children = ChildWindows::childWindows(window);
    if (!children.isEmpty())
        return topSheetOrSelf(children.last());
    return nullptr;
}

QWidget* vl_topSheetSelfIfNoSheets(QWidget* window)
{
    return topSheetOrSelf(window);
}

bool vl_hasAnySheet(const QWidget* window)
{
    return vl_topSheet(window) != nullptr;
}

void baseBeginCustomSheetModalFor(QWidget* sheet, QWidget* host, std::function<void(int response)> handler)
{
    // begin() takes the host first, the reverse of this function's order. Both are QWidget
    // pointers, so the compiler would not notice a swap.
    WindowSheets::begin(host, sheet, std::move(handler));
}

} // namespace Tabs
