#pragma once

#include "VLCocoaPackage/PresentableSheet.h"
#include "VLCocoaPackage/SimplePresentableSheet.h"

#include <functional>
#include <memory>

class QWidget;

// Makes the presentable sheet of each kind of request, in the kit's own sheet style.
namespace PresentableSheetFactory {

std::shared_ptr<PresentableSheet> presentableSheetFor(
    std::shared_ptr<SimplePresentableSheet> sheet, std::function<void(int response)> completionHandler);
std::shared_ptr<PresentableSheet> presentableWindowSheetFor(
    QWidget* window, std::function<void()> completion);

} // namespace PresentableSheetFactory
