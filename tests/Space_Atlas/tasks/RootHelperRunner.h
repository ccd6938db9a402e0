#pragma once

#include "Space_Atlas/tasks/RootHelperProtocol.h"

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

// Starts the root helper directly, as the tests' root, for a caller (the user 65534 unless a
// test names another) with trash homes of the test's choosing, on a socket pair made as that
// caller, as the program is when pkexec names it; sends requests and collects the answers once
// the helper has ended.
struct RootHelperRunner {
    static constexpr uint testUid = 65534;

    static QString helperPath() { return QStringLiteral(SPACE_ATLAS_ROOT_HELPER); }
    // PKEXEC_UID (unless `withUid` is false) and the trash homes; `adminTrashHome` empty: root's.
    static QProcessEnvironment environment(const QString& trashHome, bool withUid = true, uint uid = testUid,
        const QString& adminTrashHome = {});

    // How the helper is started.
    struct Start {
        // The user the socket pair is made as.
        uint socketUid = testUid;
        // A pipe instead of the socket pair.
        bool pipe = false;
        // Started by a shell of its own instead of directly by the socket pair's maker.
        bool throughShell = false;
        // Our end stays open after the input: the helper ends only on its own.
        bool keepOpen = false;
        // Runs in the child before the helper starts (a private mount namespace, a limit); an
        // exit status of 99 there means it could not.
        std::function<void()> inChild;
    };
    static constexpr int childSetupFailed = 99;

    struct Run {
        int exitCode = -1;
        QList<RootHelperProtocol::Answer> answers;
    };
    static Run run(const QByteArray& input, const QProcessEnvironment& environment, const Start& start);

    // A connected socket pair made as `uid`, whom SO_PEERCRED then names.
    static bool socketPair(uint uid, int pair[2]);
    static bool writeAll(int fd, const QByteArray& bytes);
    // Starts the helper in `helper` with `helpersEnd` as its standard input, directly or through
    // a shell, running `inChild` in the child first.
    static void start(QProcess& helper, const QProcessEnvironment& environment, int helpersEnd,
        const std::function<void()>& inChild = {}, bool throughShell = false);
    static Run run(const QByteArray& input, const QProcessEnvironment& environment);
    // One request, one answer: the errno of each path (empty when the helper gave no answer).
    static QList<int> ask(const QString& verb, const QStringList& paths, const QString& trashHome);
};
