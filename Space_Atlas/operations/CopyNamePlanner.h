#pragma once

#include "platform/FolderHandle.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

// Plans the names of items copied or moved into one folder: an item keeps its name unless the
// folder or an earlier item of the run has it, and then gets the next free numbered name
// ("a 2.txt", "a 3.txt"). The planned names are a hash set and the next number to try is kept
// per name, so planning many items of one name stays linear.
class CopyNamePlanner {
public:
    explicit CopyNamePlanner(const QByteArray& folder);

    // The name for an item named `name`, reserved for it.
    QByteArray plan(const QByteArray& name);
    // The next free name for an item named `name` after `taken` turned out to be taken on
    // disk when the item was placed.
    QByteArray next(const QByteArray& name, const QByteArray& taken);

private:
    bool isFree(const QByteArray& candidate) const;
    QByteArray nextNumbered(const QByteArray& name);

    const platform::FolderHandle m_folder;
    QSet<QByteArray> m_planned;
    QHash<QByteArray, unsigned long> m_nextNumber;
};
