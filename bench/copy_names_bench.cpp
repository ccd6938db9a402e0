// Plans the destination names of items that all have one name, as a Copy or Move of files
// named "same.txt" from many folders into one folder does (the figure plan-same-name):
//   plan-ms (wall time to plan every item a free name: "same.txt", "same 2.txt", ...),
//   with the folder already holding "same.txt" and "same 2.txt", so numbering is exercised.
// Usage: copy_names_bench [items]   (10,000 by default; the goal is under 1 s)

#include "Space_Atlas/operations/CopyNamePlanner.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    QTemporaryDir folder;
    for (const char* present : { "same.txt", "same 2.txt" }) {
        QFile file(folder.filePath(QString::fromLatin1(present)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    CopyNamePlanner planner(QFile::encodeName(folder.path()));
    QByteArray last;
    for (long item = 0; item < count; ++item)
        last = planner.plan("same.txt");
    const double milliseconds
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("plan-same-name items=%ld plan-ms=%.1f last=\"%s\"\n", count, milliseconds, last.constData());
    return 0;
}
