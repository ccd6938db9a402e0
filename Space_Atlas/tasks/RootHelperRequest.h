#pragma once

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>

// One request to the root helper: a fixed verb and the absolute paths it acts on.
struct RootHelperRequest {
    // Moves each path into the trash of the user who started the helper.
    static QString trashVerb() { return QStringLiteral("trash-for-user"); }
    // Removes each path for good, first clearing the flags that would block it.
    static QString deleteVerb() { return QStringLiteral("delete"); }

    QString verb;
    // The paths' bytes exactly as the tree holds them.
    QByteArrayList paths;
};

// What came back: whether the helper answered, and then one errno per path (0: done).
struct RootHelperAnswer {
    bool performed = false;
    QList<int> errors;
};
