#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class RemovalFileFacts;

// An item whose move to the Trash failed, with the reasons the file system gives for that,
// found once when the item is made. The reasons decide whether the item may be removed with
// administrator rights; the user only ever sees the error of the failed move.
class FinderRemoverItem {
public:
    enum class RemoveErrorType : int {
        ParentFolderHasReadOnlyAccess = 0,
        ParentFolderLocked = 1,
        FolderHasReadOnlyAccess = 2,
        FileLocked = 3,
        DiskHasntTrash = 4,
        ReadOnlyDisk = 5,
        RemoteDisk = 6,
        ReadOnlyNTFSDisk = 7,
        // Kept for its place: every folder here has two links or more, so no test adds it.
        FolderWithHardLink = 8,
        HaventRightToDelete = 9,
    };
    static std::optional<RemoveErrorType> removeErrorType(int rawValue);

    enum class GroupType {
        ReadOnlyAccess,
        LockedFiles,
        HardLinkFolder,
        NetworkDisk,
        ReadOnlyNTFSDisk,
        ReadOnlyDisk,
        HaventRightToDelete,
        Unknown,
        NotRemoved,
    };

    // Runs the pre-check on `path` with the system's facts unless others are given.
    explicit FinderRemoverItem(
        std::optional<QByteArray> path, std::shared_ptr<const RemovalFileFacts> facts = nullptr);
    virtual ~FinderRemoverItem() = default;

    const std::optional<QByteArray>& path() const { return m_path; }
    const std::set<RemoveErrorType>& errorTypes() const { return m_errorTypes; }
    GroupType removeGroupType() const { return m_groupType; }

    // Whether the item may go to the removal with administrator rights; `flag` decides for the
    // groups that administrator rights do not clearly help.
    bool isCanBeRemovedPermanently(bool flag) const;
    bool containsErrorTypes(const std::vector<RemoveErrorType>& types) const;

private:
    void checkRemoveErrors(const RemovalFileFacts& facts);
    GroupType calculateGroupType() const;
    bool contains(RemoveErrorType type) const { return m_errorTypes.count(type) != 0; }

    const std::optional<QByteArray> m_path;
    std::set<RemoveErrorType> m_errorTypes;
    GroupType m_groupType = GroupType::Unknown;
};
