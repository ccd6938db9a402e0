#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// A local path is the bytes the kernel gave, never text: a Linux name is any string of bytes
// without "/" and NUL, and decoding it as UTF-8 may change it (an invalid byte becomes U+FFFD,
// which then names another file). Text is made from a path only to show it.
namespace LocalPath {

// The path with "/" and `name` between them (no second "/" after a folder ending in one).
QByteArray joined(const QByteArray& folder, const QByteArray& name);
// The home folder as the environment names it ($HOME's bytes), cleaned; Qt's answer when $HOME
// is no absolute path.
QByteArray home();

// The last component ("" for "/").
QByteArray fileName(const QByteArray& path);
// The folder that holds the path ("/" for a top-level item and for "/" itself).
QByteArray folderOf(const QByteArray& path);

// The text shown for a path or name; invalid bytes show as U+FFFD.
QString displayText(const QByteArray& path);
// The text of a path for a message: at most `maxCharacters`, a longer one cut in the middle
// with "…", so that its start and its name stay readable.
QString elidedText(const QByteArray& path, qsizetype maxCharacters = 120);
// Text on one line: control characters (a newline in a name) shown as their visible symbols
// ("␊"), so a name never breaks a row or reads as two.
QString oneLineText(const QString& text);
// Whether the bytes are UTF-8 that text keeps exactly.
bool isText(const QByteArray& path);

// The path a dialog shows as `text` (an absolute path): its UTF-8, except that a component
// shown with U+FFFD takes the bytes of the one entry of its folder that shows so. When several
// do (a name that is not UTF-8 beside the one named with U+FFFD itself), the text's own bytes.
QByteArray fromShownText(const QString& text);

// The path as settings keep it: UTF-8 text as it is (as settings always kept paths), other
// bytes as the path's file URL, which a reader of plain paths skips (it is not absolute).
QString storedText(const QByteArray& path);
// The path a stored text names: an absolute path's UTF-8, or a file URL's bytes; none for
// anything else.
std::optional<QByteArray> fromStoredText(const QString& text);

// Without empty and "." components, ".." taking the folder before it, and no trailing "/"
// ("/" stays); as QDir::cleanPath does on text.
QByteArray cleaned(const QByteArray& path);

// The file URL of the path, every byte kept (percent-encoded where needed).
QUrl url(const QByteArray& path);
// The path of a local file URL, byte for byte as url() made it; empty for another scheme.
QByteArray fromUrl(const QUrl& url);

// The paths in their first order, each once.
QList<QByteArray> withoutDuplicates(const QList<QByteArray>& paths);

// Opens the regular file at `path` for reading, by its bytes (QFile alone would take the
// path as text); false for anything else or when it cannot be opened.
bool openFileForReading(QFile& file, const QByteArray& path);

// The file URLs of several paths.
QList<QUrl> urls(const QList<QByteArray>& paths);

} // namespace LocalPath
