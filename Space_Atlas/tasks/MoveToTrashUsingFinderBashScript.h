#pragma once

#include "Space_Atlas/tasks/BashScript.h"

#include <QStringList>

// The AppleScript text that has the Finder move items to the Trash, unlocking locked items and
// locked parent folders first, in batches of up to 10,000 items. There is no Finder here: the
// text is built and kept, and running it ends as "not supported".
class MoveToTrashUsingFinderBashScript : public BashScript {
public:
    static constexpr int batchSize = 10000;

    explicit MoveToTrashUsingFinderBashScript(QStringList paths)
        : m_paths(std::move(paths))
    {
    }

    const QStringList& paths() const { return m_paths; }
    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return true; }
    // The items and parent folders in path order; empty when no item exists and no parent
    // folder is locked.
    QString buildScript() const override;
    bool runsOnThisSystem() const override { return false; }

private:
    QStringList m_paths;
};
