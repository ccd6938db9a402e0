#pragma once

#include <string>
#include <sys/stat.h>

// Walks everything below a folder without recursion, so a tree of any depth takes the same
// stack: one folder is open at a time, and the way back up is a ".." that must lead to the
// folder the walk came from (a folder moved away meanwhile stops the walk with EAGAIN rather
// than leading it somewhere else). No symbolic link is followed and no other mount is
// entered: a folder below on another mount fails to open with EXDEV.
class RootHelperTreeWalker {
public:
    enum class Step { Next, Enter, Stop };

    class Visitor {
    public:
        virtual ~Visitor() = default;
        // An entry of the open folder `folder`; Enter goes into a folder (ignored for anything
        // else), Stop ends the walk at once.
        virtual Step entry(int folder, const std::string& name, const struct statx& status) = 0;
        // A folder has been opened (for reading), before its entries.
        virtual void entered(int folder) { (void)folder; }
        // Every entry of the folder `name` of `parent` has been visited.
        virtual void left(int parent, const std::string& name)
        {
            (void)parent;
            (void)name;
        }
    };

    // Walks the folder `name` of `parent`, which must still be the one `status` describes: 0, or
    // the errno of the first folder that could not be opened or read (the walk goes on past it).
    static int walk(int parent, const std::string& name, const struct statx& status, Visitor& visitor);
    // The entry `name` of `folder`, not following a final link nor triggering an automount.
    static int look(int folder, const std::string& name, struct statx& status);
};
