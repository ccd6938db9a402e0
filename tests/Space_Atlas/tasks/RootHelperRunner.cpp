#include "RootHelperRunner.h"

#include <QFile>
#include <QProcess>

QProcessEnvironment RootHelperRunner::environment(const QString& trashHome, bool withUid)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PKEXEC_UID"));
    if (withUid)
        environment.insert(QStringLiteral("PKEXEC_UID"), QString::number(testUid));
    environment.insert(QStringLiteral("SPACE_ATLAS_TRASH_HOME"), trashHome);
    return environment;
}

RootHelperRunner::Run RootHelperRunner::run(const QByteArray& input, const QProcessEnvironment& environment)
{
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(helperPath(), {});
    Run run;
    if (!helper.waitForStarted(10000))
        return run;
    helper.write(input);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(30000))
        return run;
    run.exitCode = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
    QByteArray output = helper.readAllStandardOutput();
    bool malformed = false;
    while (const auto answer = RootHelperProtocol::takeAnswer(output, malformed))
        run.answers.append(*answer);
    return run;
}

QList<int> RootHelperRunner::ask(const QString& verb, const QStringList& paths, const QString& trashHome)
{
    QByteArrayList bytes;
    for (const QString& path : paths)
        bytes << QFile::encodeName(path);
    const Run result = run(
        RootHelperProtocol::encodeRequest(7, RootHelperRequest { verb, bytes }), environment(trashHome));
    if (result.exitCode != 0 || result.answers.size() != 1 || result.answers.front().id != 7)
        return {};
    return result.answers.front().errors;
}
