/*
 * Hands out names for one folder and records each in m_planned, so later items see it as taken
 * before anything is on disk. plan() tries the plain name first, while next() records the clash
 * and goes straight to numbered names.
 */
#include "Space_Atlas/operations/CopyNamePlanner.h"

#include "Space_Atlas/scan/Utilmod.h"
#include <fcntl.h>

#include <sys/stat.h>

CopyNamePlanner::CopyNamePlanner(const QByteArray& folder)
    : m_folder(platform::FolderHandle::open(folder))
{
}

bool CopyNamePlanner::isFree(const QByteArray& candidate) const
{
    if (m_planned.contains(candidate))
        return false;
    // A dangling link takes its name too. A folder that cannot be looked at takes nothing:
    // placing the item (which never replaces) tells.
    struct stat info { };
    return !m_folder.isValid()
        || ::fstatat(m_folder.fd(), candidate.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0;
}

QByteArray CopyNamePlanner::nextNumbered(const QByteArray& name)
{
    // Numbering starts at 2. If "a 2.txt" is taken, "a 3.txt" is returned and 4 is stored, so the
    // next search for that name skips the numbers already tried.
    unsigned long number = m_nextNumber.value(name, 2);
    QByteArray candidate = Utilmod::numberedName(name, number);
    while (!isFree(candidate))
        candidate = Utilmod::numberedName(name, ++number);
    m_nextNumber.insert(name, number + 1);
    m_planned.insert(candidate);
    return candidate;
}

QByteArray CopyNamePlanner::plan(const QByteArray& name)
{
    if (!m_planned.contains(name) && isFree(name)) {
        m_planned.insert(name);
        return name;
    }
    return nextNumbered(name);
}

QByteArray CopyNamePlanner::next(const QByteArray& name, const QByteArray& taken)
{
    m_planned.insert(taken);
    return nextNumbered(name);
}
