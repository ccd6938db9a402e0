#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Looks through an item before the helper touches it: whether another file system is mounted
// anywhere below it (the helper never crosses into one, so such an item is refused whole,
// untouched), and whether everything in it belongs to one user.
class RootHelperTreeSurvey {
public:
    struct Result {
        int error = 0; // a folder below could not be read
        bool mountBelow = false;
        bool ownedByUser = true;
    };

    // The entry `name` of `parent`, described by `status`, for the user `uid`.
    static Result survey(int parent, const std::string& name, const struct statx& status, uid_t uid);
};
