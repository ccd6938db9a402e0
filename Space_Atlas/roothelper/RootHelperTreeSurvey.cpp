/*
 * Answers both questions about an entry in a single pass. The entry itself is judged from the
 * status passed in; only a folder is walked, with a visitor writing its findings straight into the
 * Result.
 */
#include "Space_Atlas/roothelper/RootHelperTreeSurvey.h"

#include "Space_Atlas/roothelper/RootHelperTreeWalker.h"

#include <cstdint>

namespace {

class RootHelperSurveyVisitor : public RootHelperTreeWalker::Visitor {
public:
    RootHelperSurveyVisitor(std::uint64_t mount, uid_t uid, RootHelperTreeSurvey::Result& result)
        : m_mount(mount)
        , m_uid(uid)
        , m_result(result)
    {
    }

    RootHelperTreeWalker::Step entry(int, const std::string&, const struct statx& status) override
    {
        // The attribute bit means something only when the mask shows that the kernel reports it.
        const bool mountRoot = (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
            && (status.stx_attributes & STATX_ATTR_MOUNT_ROOT);
        if (mountRoot || status.stx_mnt_id != m_mount) {
            m_result.mountBelow = true;
            return RootHelperTreeWalker::Step::Stop;
        }
        // A foreign owner doesn't end the walk, because a mount may still turn up further on.
        if (status.stx_uid != m_uid)
            m_result.ownedByUser = false;
        return RootHelperTreeWalker::Step::Enter;
    }

private:
    std::uint64_t m_mount;
    uid_t m_uid;
    RootHelperTreeSurvey::Result& m_result;
};

} // namespace

RootHelperTreeSurvey::Result RootHelperTreeSurvey::survey(
    int parent, const std::string& name, const struct statx& status, uid_t uid)
{
    Result result;
    result.ownedByUser = status.stx_uid == uid;
    if (!S_ISDIR(status.stx_mode))
        return result;
    RootHelperSurveyVisitor visitor(status.stx_mnt_id, uid, result);
    // After an error, `ownedByUser` covers only the entries that were reached.
    result.error = RootHelperTreeWalker::walk(parent, name, status, visitor);
    return result;
}
