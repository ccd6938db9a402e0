#pragma once

#include "Space_Atlas/operations/TreeCopier.h"

#include <QByteArrayList>

#include <vector>

// Removes the source of a move across devices once its copy is complete: only entries that
// are as they were when copied, children before their folders, so nothing is lost that the
// copy does not hold.
class MovedSourceRemover {
public:
    MovedSourceRemover() = delete;

    // Removes the entries the copier read (relative to `sourceFolder`) that are unchanged
    // since. Answers the first failure's errno, or 0; `remaining` receives the entries still
    // there, relative, in the order they were read.
    static int removeCopied(
        int sourceFolder, const std::vector<TreeCopier::ReadEntry>& read, QByteArrayList& remaining);

    // For a retry, when an earlier run left a complete copy: removes the entries of the
    // source `name` that the copy `copyName` holds alike (same kind; files of the same size and
    // modification time; links to the same target). Answers as removeCopied().
    static int removeMatching(int sourceFolder, const QByteArray& name, int copyFolder,
        const QByteArray& copyName, QByteArrayList& remaining);
};
