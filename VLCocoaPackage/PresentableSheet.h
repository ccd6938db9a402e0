#pragma once

#include "VLCocoaPackage/PresentableSheetListener.h"
#include "foundation/WeakDelegates.h"

class QWidget;

// One request to show a sheet on a parent window. It is shown at most once; when it has
// ended it runs its requester's completion and then tells its listeners.
class PresentableSheet {
public:
    virtual ~PresentableSheet() = default;

    virtual WeakDelegates<PresentableSheetListener>& listeners() = 0;
    virtual void presentOnWindow(QWidget* parentWindow) = 0;
    // The parent while shown; null while waiting and after the end.
    virtual QWidget* parentWindow() const = 0;
    // The window this request shows (null once it is gone).
    virtual QWidget* sheetWindow() const = 0;
    // Taken out of its queue before its turn: ends at once without ever being shown (a
    // response handler receives a cancel response). Nothing happens once it was shown.
    virtual void withdraw() = 0;
    // The parent window is being destroyed: end now without touching it. A request that
    // is still waiting ends with a cancel response; a shown one closes its sheet.
    virtual void parentWindowDestroyed() = 0;
};
