#pragma once

#include "Space_Atlas/tasks/BashSudoLauncher.h"
#include "Space_Atlas/tasks/BashTasksManager.h"
#include "Space_Atlas/tasks/RootHelperStarter.h"
#include "foundation/Scheduler.h"
#include "support/TempTree.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <memory>
#include <unistd.h>

// The root helper started directly, as the tests' root, for root (the helper serves only a
// connection its caller made) with its trash in `trashHome` (CI has no pkexec). Each start stands for one
// administrator prompt; a refused prompt is a start that ends with status 126.
class RootHelperElevatorStarter : public RootHelperStarter {
public:
    static constexpr uint testUid = 65534;

    explicit RootHelperElevatorStarter(QString trashHome)
        : m_trashHome(std::move(trashHome))
    {
    }

    void prepare(QProcess& process) override
    {
        ++starts;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PKEXEC_UID"), QStringLiteral("0"));
        environment.insert(QStringLiteral("SPACE_ATLAS_TRASH_HOME"), m_trashHome);
        process.setProcessEnvironment(environment);
        if (refuse) {
            process.setProgram(QStringLiteral("/bin/sh"));
            process.setArguments({ QStringLiteral("-c"), QStringLiteral("exit 126") });
            return;
        }
        process.setProgram(QStringLiteral(SPACE_ATLAS_ROOT_HELPER));
    }

    int starts = 0;
    bool refuse = false;

private:
    QString m_trashHome;
};

// A task manager of its own whose elevator runs the root helper; the user's trash is
// `home`/.local/share/Trash.
struct RootHelperElevator {
    explicit RootHelperElevator(testsupport::TempTree& tree)
        : home(tree.mkdir(QStringLiteral("home")))
    {
        chownOk = ::chown(QFile::encodeName(home).constData(), RootHelperElevatorStarter::testUid,
                      RootHelperElevatorStarter::testUid)
            == 0;
        auto owned = std::make_unique<RootHelperElevatorStarter>(home);
        starter = owned.get();
        launcher = std::make_shared<BashSudoLauncher>(std::move(owned));
        manager->setElevator(launcher);
    }
    ~RootHelperElevator() { launcher->stop(); }

    QString trashed(const QString& name) const
    {
        return home + QStringLiteral("/.local/share/Trash/files/") + name;
    }

    QString home;
    bool chownOk = false;
    RootHelperElevatorStarter* starter = nullptr;
    std::shared_ptr<BashSudoLauncher> launcher;
    std::shared_ptr<BashTasksManager> manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
};
