#pragma once

#include "Space_Atlas/tasks/BashTaskError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How one shell task ended. Scripts report errors as blocks in their output:
//   VLERROR;1;<code>
//   <message lines>
//   VLERROREND
struct BashTaskExecutionResult {
    // The script was started and ran to its end.
    bool taskPerformed = false;
    // The time-out elapsed while the script still ran.
    bool timedOut = false;
    // Never an empty list: none when there is nothing to report.
    std::optional<QList<BashTaskError>> errors;

    // The errors of every valid block of the output file, in order; none when the file cannot
    // be read, is not UTF-8 or holds no valid block.
    static std::optional<QList<BashTaskError>> errorsInOutputAtURL(const QString& outputPath);
    // The same for output already read.
    static std::optional<QList<BashTaskError>> errorsInOutput(const QString& output);
    // Appends one error when lines[index] opens a valid block.
    static void parseErrorBlockAtLine(
        qsizetype index, const QString& line, const QStringList& lines, QList<BashTaskError>& errors);
};
