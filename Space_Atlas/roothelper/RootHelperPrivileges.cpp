#include "Space_Atlas/roothelper/RootHelperPrivileges.h"

#include <cerrno>
#include <cstdint>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kNeededCapabilities[]
    = { CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_LINUX_IMMUTABLE };

constexpr std::uint64_t rootHelperNeededMask()
{
    std::uint64_t mask = 0;
    for (const int capability : kNeededCapabilities)
        mask |= std::uint64_t(1) << capability;
    return mask;
}

} // namespace

int RootHelperPrivileges::narrow()
{
    constexpr std::uint64_t needed = rootHelperNeededMask();
    // The bounding set first: dropping from it takes CAP_SETPCAP, which goes with the rest below.
    // The kernel's last capability is the last one PR_CAPBSET_READ knows.
    for (int capability = 0; capability < 64 && ::prctl(PR_CAPBSET_READ, capability, 0, 0, 0) >= 0; ++capability) {
        if (!(needed & (std::uint64_t(1) << capability)) && ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
            return errno;
    }
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL)
        return errno;
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
    for (int word = 0; word < _LINUX_CAPABILITY_U32S_3; ++word) {
        data[word].effective = std::uint32_t(needed >> (32 * word));
        data[word].permitted = data[word].effective;
        data[word].inheritable = 0;
    }
    if (::syscall(SYS_capset, &header, data) != 0)
        return errno;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return errno;
    return 0;
}
