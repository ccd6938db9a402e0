#pragma once

#include <QByteArray>
#include <QByteArrayList>

// Removes an entry that this program made, with everything in it: the partial copy of a
// failed or interrupted copy. A folder it made read-only gets its owner's write permission
// back first, so its contents can go. Never follows a link out of the tree.
class TreeRemover {
public:
    TreeRemover() = delete;

    // Removes the entry `name` of the open folder `folder`. Answers the entries that are still
    // there afterwards, relative to `folder`, children after their folders (empty when all went).
    static QByteArrayList remove(int folder, const QByteArray& name);
};
