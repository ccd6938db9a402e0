#pragma once

#include "Space_Atlas/scan/DoCollectionCurrentOperationState.h"

// Told by the collection when a command's state changes and before its review window
// opens (the diagram controller). Held weakly.
class DoCollectionCurrentOperationListener {
public:
    virtual ~DoCollectionCurrentOperationListener() = default;

    virtual void doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state) = 0;
    virtual void onCollectionWillShowReviewWindow() = 0;

protected:
    DoCollectionCurrentOperationListener() = default;
};
