#pragma once

#include <QString>

// One shell job: its whole text and how it must be run. Tasks hold their script until they
// have finished.
class BashScript {
public:
    virtual ~BashScript() = default;

    // The text must run with administrator rights.
    virtual bool requireAdminPrivileges() const = 0;
    // buildScript() may run off the main thread.
    virtual bool allowBackgroundBuild() const = 0;
    virtual QString buildScript() const = 0;
    // False for texts made of commands this system lacks (AppleScript through osascript, the
    // other system's file and preference tools): such a task ends with a "not supported"
    // error instead of running them.
    virtual bool runsOnThisSystem() const { return true; }
};
