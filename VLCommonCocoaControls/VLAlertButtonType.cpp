/*
 * Builds the list of button kinds once, on the first call, and hands out that same list by
 * reference, so a caller's change to it is seen by later callers.
 */
#include "VLCommonCocoaControls/VLAlertButtonType.h"

std::vector<VLAlertButtonType>& VLAlertButtonType::allCases()
{
    static std::vector<VLAlertButtonType> cases {
        support(Support::suppressionButton),
        support(Support::readMoreButton),
        response(Response::first),
        response(Response::second),
        response(Response::third),
        hidden(Hidden::escBtn),
        hidden(Hidden::returnBtn),
    };
    return cases;
}
