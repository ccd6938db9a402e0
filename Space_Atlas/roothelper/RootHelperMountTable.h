#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// The helper's view of /proc/self/mountinfo: which file system each mount shows, and from
// which folder of it. A bind mount shows a folder of a file system somewhere else; its root
// says which one, so a place is found through every mount that shows it.
class RootHelperMountTable {
public:
    struct Mount {
        std::uint64_t id = 0;
        dev_t device = 0; // the file system, as the mount table names it (major:minor)
        std::string root; // the folder of the file system the mount shows
        std::string mountPoint;
    };

    // Reads the table now; empty when it cannot be read.
    static RootHelperMountTable read();
    // Parses the text of a mountinfo file.
    static RootHelperMountTable parse(const std::string& text);

    const std::vector<Mount>& mounts() const { return m_mounts; }
    const Mount* find(std::uint64_t id) const;

    // The id of the mount a descriptor (or the entry `name` below it, without following a
    // final link or triggering an automount) is on; 0 when the kernel does not say.
    static std::uint64_t mountIdOf(int fd, const char* name = "");

private:
    std::vector<Mount> m_mounts;
};
