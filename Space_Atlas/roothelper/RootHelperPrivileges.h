#pragma once

// The helper's rights narrowed to what removing needs: reading and writing any folder
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), acting on files of others (CAP_FOWNER), giving a
// trash folder to its owner (CAP_CHOWN) and unlocking immutable items (CAP_LINUX_IMMUTABLE).
// Every other capability leaves the effective, permitted, inheritable, ambient and bounding
// sets, and no program it could start would gain any back.
class RootHelperPrivileges {
public:
    RootHelperPrivileges() = delete;

    // 0, or the errno of the step that failed.
    static int narrow();
};
