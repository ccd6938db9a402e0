#pragma once

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/RootHelperScript.h"

#include <QByteArrayList>

// Moves paths into the Trash with root's rights. The root shell runs it as the helper's
// "trash-for-user" request; its shell text says the same for reading: the function
// "movetotrash" moves each path into the files folder of the home trash, or of the
// ".Trash-<uid>" folder of a volume mounted under /media/<user>/, numbering the name
// ("a 1.txt", "x.app 1") while it is taken.
class MoveToTrashUsingShellBashScript : public BashScript, public RootHelperScript {
public:
    // `trashDirectory`: the user's home trash (the folder that holds files/ and info/).
    MoveToTrashUsingShellBashScript(QByteArrayList paths, const QByteArray& trashDirectory);

    bool requireAdminPrivileges() const override { return true; }
    bool allowBackgroundBuild() const override { return m_allowBackgroundBuild; }
    QString buildScript() const override;
    RootHelperRequest rootHelperRequest() const override;

    const QString& contents() const { return m_contents; }

private:
    QString m_contents;
    QByteArrayList m_paths;
    bool m_allowBackgroundBuild = true;
};
