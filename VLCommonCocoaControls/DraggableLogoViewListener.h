#pragma once

// Told when a drag of the application's logo ended with access granted.
class DraggableLogoViewListener {
public:
    virtual ~DraggableLogoViewListener() = default;
    virtual void accessGrantedAfterDrag() = 0;
};
