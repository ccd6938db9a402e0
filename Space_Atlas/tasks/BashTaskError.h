#pragma once

#include <QString>

// An error a task reports: one its script wrote as an error block, or the one that kept the
// task from running.
struct BashTaskError {
    // Errors read from error blocks.
    static constexpr const char* scriptDomain = "com.velmora.bashtask";
    // Errors of the operating system: the code is the errno value.
    static constexpr const char* posixDomain = "posix";

    QString domain;
    qint64 code = 0;
    QString localizedDescription;

    static BashTaskError posix(int errorNumber);

    friend bool operator==(const BashTaskError&, const BashTaskError&) = default;
};
