/*
 * Wraps each kind of request in its own concrete class and returns it as a PresentableSheet, so
 * callers depend on the interface alone.
 */
#include "VLCocoaPackage/PresentableSheetFactory.h"

#include "VLCocoaPackage/CustomPresentableSheet.h"
#include "VLCocoaPackage/CustomPresentableWindowSheet.h"

namespace PresentableSheetFactory {

std::shared_ptr<PresentableSheet> presentableSheetFor(
    std::shared_ptr<SimplePresentableSheet> sheet, std::function<void(int response)> completionHandler)
{
    // Both arguments are moved, handing the sheet reference and handler on without extra copies.
    return std::make_shared<CustomPresentableSheet>(std::move(sheet), std::move(completionHandler));
}

std::shared_ptr<PresentableSheet> presentableWindowSheetFor(QWidget* window, std::function<void()> completion)
{
    return std::make_shared<CustomPresentableWindowSheet>(window, std::move(completion));
}

} // namespace PresentableSheetFactory
