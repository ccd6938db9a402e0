#pragma once

#include "Space_Atlas/operations/DoCollectionViewState.h"

// The views around the Selected list; told after every refresh. Held weakly.
class DoCollectionViewListener {
public:
    virtual ~DoCollectionViewListener() = default;

    virtual void collectionViewStateChanged(const DoCollectionViewState& state) = 0;

protected:
    DoCollectionViewListener() = default;
};
