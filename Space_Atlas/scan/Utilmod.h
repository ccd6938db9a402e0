#pragma once

#include <QByteArrayList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

// Helpers of the diagram and the lists that keep no state: short size and date texts, the
// folder-parent test and the choice of a name for a copied file.
class Utilmod {
public:
    Utilmod() = delete;

    // "Zero KB", "999 bytes", "1.23 KB", "56.7 MB", "5000 TB" (decimal units, C number format).
    static QString stringFromFileSizeShort1(std::int64_t bytes);
    // The path's modification date in `style`, without time; empty when there is none.
    static QString stringModifiedDateOfFilePath(const QByteArray& path, QLocale::FormatType style);
    // Whether `file` lies below `folder`, by PathComponents::isFolderParent on the paths'
    // file-system bytes. Components may be passed in by callers that test many paths against
    // one folder; null computes them.
    static bool isFolderParent(const QString& folder, const QStringList* folderComponents,
        const QString& file, const QStringList* fileComponents);
    // PathComponents::split as text: "/" first for an absolute path, then each non-empty name.
    static QStringList pathComponents(const QString& path);
    // `name` inside `folder`, with one slash between them.
    static QString joinedPath(const QString& folder, const QString& name);
    // An unsigned byte count (as the purgeable-space readings come) as a signed one, capped
    // at the largest signed value instead of wrapping to a negative size.
    static std::int64_t signedBytes(std::uint64_t bytes);

    // Proposes a free name for `fileName` copied into `folder`: the name itself, else
    // "base 2.ext", "base 3.ext", ... skipping names that exist in the folder (a dangling
    // symbolic link counts as existing) and full paths in `plannedCopies`.
    // Names are bytes; a numbered name that would pass the 255-byte limit of a name gets a
    // shorter base (cut at a character's start), the number and extension kept.
    // Only a proposal: the name may be taken by the time the file is made. Whoever creates
    // the copy must create it without replacing anything (open with O_CREAT|O_EXCL, mkdir,
    // or renameat2 with RENAME_NOREPLACE) and, when that fails with EEXIST, ask again with
    // the taken name added to `plannedCopies`.
    static QByteArray getNameForCopiedFile(const QByteArray& fileName, const QByteArray& folder,
        const QByteArrayList* plannedCopies = nullptr);
    // The numbered name `number` of `fileName` ("base 2.ext"), as getNameForCopiedFile makes it.
    static QByteArray numberedName(const QByteArray& fileName, unsigned long number);
};
