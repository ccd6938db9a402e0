/*
 * Puts one trash job into two forms: a bash text for reading and a request for the root helper.
 * The constructor joins the fixed function text into m_contents with the home trash filled in, and
 * buildScript() adds one call per path below it. rootHelperRequest() starts from the same paths
 * but uses no shell text, so a change to the bash lines does not change what the helper is asked
 * to do.
 */
#include "Space_Atlas/tasks/MoveToTrashUsingShellBashScript.h"

#include "Space_Atlas/tasks/ShellPathUtil.h"
#include "platform/LocalPath.h"

namespace {

// For "/media/ann/usb/x.txt" the read splits at each slash and gives owner "ann" and vol "usb";
// the volume's own trash is used only if /media/ann/usb is itself a mount point. A taken name is
// split at its last dot, so "archive.tar.gz" becomes "archive.tar 1.gz", then "archive.tar 2.gz".
// A folder's name is never split.
const char* const moveToTrashFunction[] = {
    "user=$(whoami)",
    "uid=$(id -u \"$user\")",
    "function movetotrash () {",
    "  local path",
    "  for path in \"$@\"; do",
    "    # determine whether we should be putting this in a volume-specific .Trash-uid or the home trash",
    "    IFS=/ read -r -d '' _ _ owner vol _ <<< \"$path\"",
    "    if [[ (\"${path:0:7}\" == \"/media/\") && (-n \"$vol\") && ($(stat -c %m \"/media/$owner/$vol\") == "
    "\"/media/$owner/$vol\") ]]; then",
    "        trash=\"/media/${owner}/${vol}/.Trash-${uid}/files/\"",
    "    else",
    "        trash=\"TRASH/\"",
    "    fi",
    "    # create the trash folder if necessary",
    "    if [ ! -d \"$trash\" ]; then",
    "        mkdir \"$trash\"",
    "    fi",
    "    # move the file to the trash",
    "    lastPathComponent=$(basename \"$path\")",
    "    if [ ! -e \"${trash}$lastPathComponent\" ]; then",
    "        mv \"$path\" \"$trash\"",
    "    else",
    "        # determine if the filename has an extension",
    "        ext=false",
    "        if [ ! -d \"$path\" ]; then",
    "            case \"$lastPathComponent\" in",
    "                *.*) ext=true ;;",
    "            esac",
    "        fi",
    "    ",
    "        # keep incrementing a number to append to the filename",
    "        i=1",
    "        if $ext; then",
    "            new=\"${trash}${lastPathComponent%.*} ${i}.${lastPathComponent##*.}\"",
    "        else",
    "            new=\"${trash}$lastPathComponent $i\"",
    "        fi",
    "        while [ -e \"$new\" ]; do",
    "            ((i=$i + 1))",
    "            if $ext; then",
    "                new=\"${trash}${lastPathComponent%.*} ${i}.${lastPathComponent##*.}\"",
    "            else",
    "                new=\"${trash}$lastPathComponent $i\"",
    "            fi",
    "        done",
    "    ",
    "        #move the file to the trash with the new name",
    "        mv \"$path\" \"$new\"",
    "    fi",
    "  done",
    "}",
};

} // namespace

MoveToTrashUsingShellBashScript::MoveToTrashUsingShellBashScript(
    QByteArrayList paths, const QByteArray& trashDirectory)
    : m_paths(std::move(paths))
{
    QStringList lines;
    for (const char* line : moveToTrashFunction)
        lines.append(QString::fromUtf8(line));
    // The searched text includes its double quotes because shelledPath() returns a complete word
    // with quotes of its own; changing the "TRASH/" line above without this one would leave the
    // placeholder in the script.
    m_contents = lines.join(QLatin1Char('\n'))
                     .replace(QStringLiteral("\"TRASH/\""),
                         ShellPathUtil::shelledPath(QByteArray(trashDirectory + "/files/")));
}

QString MoveToTrashUsingShellBashScript::buildScript() const
{
    QString text = m_contents + QLatin1Char('\n');
    // Paths keep their given order, and without paths the text holds just the function and calls
    // nothing.
    for (const QByteArray& path : m_paths)
        text += QStringLiteral("\nmovetotrash %1").arg(ShellPathUtil::shelledPath(path));
    return text;
}

RootHelperRequest MoveToTrashUsingShellBashScript::rootHelperRequest() const
{
    return { RootHelperRequest::trashVerb(), LocalPath::withoutDuplicates(m_paths) };
}
