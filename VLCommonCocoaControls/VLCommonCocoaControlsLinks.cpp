/*
 * Builds a three-level tree of links when constructed: a root, two named groups under it, and the
 * link items as leaves. Two file-local functions each make one group, and the constructor passes
 * them to the base class in display order. Nothing is kept outside the tree.
 */
#include "VLCommonCocoaControls/VLCommonCocoaControlsLinks.h"

#include "VLCommonCocoaControls/VLAboutLinks.h"
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowControllerLinks.h"

namespace {

std::shared_ptr<DescriptiveTreeItem> commonControlsAboutLinks()
{
    // Each case is copied into its own shared item, in the order allCases() gives them, because
    // the group holds its children by shared pointer.
    std::vector<std::shared_ptr<DescriptiveTreeItem>> links;
    for (const VLAboutLinks& link : VLAboutLinks::allCases())
        links.push_back(std::make_shared<VLAboutLinks>(link));
    return std::make_shared<DescriptiveTreeItemImp>(QStringLiteral("About"), std::move(links));
}

std::shared_ptr<DescriptiveTreeItem> commonControlsPrivacyLinks()
{
    return std::make_shared<DescriptiveTreeItemImp>(QStringLiteral("Privacy Policy"),
        std::vector<std::shared_ptr<DescriptiveTreeItem>> {
            std::make_shared<VLPrivacyPolicyWindowControllerLinks>(
                VLPrivacyPolicyWindowControllerLinks::termsConditions),
            std::make_shared<VLPrivacyPolicyWindowControllerLinks>(
                VLPrivacyPolicyWindowControllerLinks::privacyPolicy) });
}

} // namespace

VLCommonCocoaControlsLinks::VLCommonCocoaControlsLinks()
    : DescriptiveTreeItemImp(
        QStringLiteral("Common Cocoa Controls"), { commonControlsAboutLinks(), commonControlsPrivacyLinks() })
{
}
