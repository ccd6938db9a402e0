#pragma once

#include <QString>

#include <optional>

// Existence tests that do not follow a final symbolic link, private temporary folders and
// random names.
namespace FileManagerUtils {

// True for anything at `path`, a dangling symbolic link included.
bool fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path);
// As above; `isDirectory` (when given) says whether the path resolves to a folder, and is
// false for a dangling link or an absent path.
bool fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path, bool* isDirectory);
bool isFileAtPathSymbolicLink(const QString& path);

// Makes a new folder (mode 0700) with a random name of at least 10 characters (and
// ".extension" when given) in the temporary folder ($TMPDIR, else /tmp) and answers its
// path; empty when it cannot be made. The folder is created in the same step that picks
// the name, so no other process can take the name in between; the caller owns the folder.
QString getTempFilePathWithExt(const QString& extension = {});

QString randomStringWithLength(int length);
// Each character drawn uniformly from `alphabet`; empty for a length of 0 or less.
QString randomStringWithLength(int length, const QString& alphabet);

} // namespace FileManagerUtils
