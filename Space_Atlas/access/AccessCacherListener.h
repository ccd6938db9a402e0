#pragma once

class AccessType;

// Told when the cached answer of an access type changed.
class AccessCacherListener {
public:
    virtual ~AccessCacherListener() = default;
    virtual void accessChanged(const AccessType& type) = 0;
};
