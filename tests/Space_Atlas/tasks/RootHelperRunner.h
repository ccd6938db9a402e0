#pragma once

#include "Space_Atlas/tasks/RootHelperProtocol.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>

// Starts the root helper directly, as the tests' root, for the user 65534 with a trash home of
// the test's choosing; sends requests and collects the answers once the helper has ended.
struct RootHelperRunner {
    static constexpr uint testUid = 65534;

    static QString helperPath() { return QStringLiteral(SPACE_ATLAS_ROOT_HELPER); }
    static QProcessEnvironment environment(const QString& trashHome, bool withUid = true);

    struct Run {
        int exitCode = -1;
        QList<RootHelperProtocol::Answer> answers;
    };
    static Run run(const QByteArray& input, const QProcessEnvironment& environment);
    // One request, one answer: the errno of each path (empty when the helper gave no answer).
    static QList<int> ask(const QString& verb, const QStringList& paths, const QString& trashHome);
};
