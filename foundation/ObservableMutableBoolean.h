#pragma once

#include "foundation/ObservableBoolean.h"

class ObservableMutableBoolean : public ObservableBoolean {
public:
    // Announces only when the value changes.
    virtual void setValue(bool value) = 0;
};
