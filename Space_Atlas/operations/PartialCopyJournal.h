#pragma once

#include <QByteArray>

// Where copies under way are written, so that a run that died (killed, crashed, power lost)
// leaves no half copy that looks complete. A copy is made under a hidden temporary name in
// its destination folder and renamed to its real name only when complete; while it is under
// way a record in the program's data folder names it. At the next start the temporary
// copies of records whose process is gone are removed.
class PartialCopyJournal {
public:
    PartialCopyJournal() = delete;

    // ".space-atlas-partial-" and random letters: hidden, and plainly the program's own.
    static QByteArray temporaryName();
    static bool isTemporaryName(const QByteArray& name);

    // Records that `temporaryName` in `destinationFolder` is being made; answers the record
    // to end (empty when none could be written: the copy goes on all the same).
    static QByteArray begin(const QByteArray& destinationFolder, const QByteArray& temporaryName);
    static void end(const QByteArray& record);

    // Removes the temporary copies of runs whose process has ended, and their records; the
    // number removed.
    static int removeLeftovers();

    // The folder of the records: SpaceAtlas/partial-copies in the user's data folder.
    static QByteArray folder();
};
