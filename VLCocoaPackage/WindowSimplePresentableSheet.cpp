/*
 * Hands the stored window and the caller's handler to `WindowSheets`, which begins the sheet.
 */
#include "VLCocoaPackage/WindowSimplePresentableSheet.h"

#include "VLCocoaPackage/WindowSheets.h"

void WindowSimplePresentableSheet::baseBeginCustomSheetModalFor(
    QWidget* host, std::function<void(int response)> handler)
{
    WindowSheets::begin(host, m_window, std::move(handler));
}
