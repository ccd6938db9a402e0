#pragma once

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/RootHelperScript.h"

#include <QByteArrayList>

// Deletes paths for good with root's rights. The root shell runs it as the helper's "delete"
// request; its shell text says the same for reading: for every existing parent folder, then
// every existing item, "chattr -i" when the immutable flag is set and "chattr -a" when the
// append-only flag is, then "rm -rf" of each item. Each item and each folder appears once;
// the flags are read, and nothing else is touched, while the text is built.
class RemovePermanentlyBashScript : public BashScript, public RootHelperScript {
public:
    explicit RemovePermanentlyBashScript(QByteArrayList paths);

    bool requireAdminPrivileges() const override { return true; }
    bool allowBackgroundBuild() const override { return true; }
    QString buildScript() const override;
    RootHelperRequest rootHelperRequest() const override;

    const QByteArrayList& paths() const { return m_paths; }

private:
    QByteArrayList m_paths;
};
