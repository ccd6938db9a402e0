#include "Space_Atlas/tasks/ChildProcess.h"
#include "Space_Atlas/tasks/ShellPathUtil.h"
#include "Space_Atlas/tasks/StringShellEscaping.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace StringShellEscaping;

namespace {

struct EscapeCase {
    QString text;
    QString shell;
    QString appleScript;
};

TEST(ShellQuoting, EscapesOnlyWhatDoubleQuotesAndAppleScriptStringsTreatSpecially)
{
    const EscapeCase cases[] = {
        { "", "", "" },
        { "/plain/path", "/plain/path", "/plain/path" },
        { R"(a\b)", R"(a\\b)", R"(a\\b)" },
        // A backslash before a double quote: three backslashes and the quote in both rules.
        { R"(\")", R"(\\\")", R"(\\\")" },
        { "$HOME `id`", R"(\$HOME \`id\`)", "$HOME `id`" },
        { "sp ace (x) & y; 'q'\t", "sp ace (x) & y; 'q'\t", "sp ace (x) & y; 'q'\t" },
        { "line\nEOF\r", "line\nEOF\r", R"(line\nEOF\r)" },
        { "caf\u00e9 \u65e5\u672c", "caf\u00e9 \u65e5\u672c", "caf\u00e9 \u65e5\u672c" },
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(shellEscaped(c.text), c.shell) << c.text.toStdString();
        EXPECT_EQ(appleScriptEscaped(c.text), c.appleScript) << c.text.toStdString();
        EXPECT_EQ(ShellPathUtil::shelledPath(c.text), u'"' + c.shell + u'"') << c.text.toStdString();
    }
    EXPECT_EQ(shellQuoted(R"(a\"b)"), R"("a\"b")");
    EXPECT_EQ(ShellPathUtil::shelledPath(QString()), "\"\"");
}

// Runs `script` under `shell` with the script as a file and its path as the one argument,
// and waits for it to end.
int runScript(const QString& shell, const QString& scriptPath, const QString& outputPath)
{
    int error = 0;
    std::unique_ptr<ChildProcess> child = ChildProcess::start(shell, { scriptPath }, outputPath, &error);
    if (!child) {
        ADD_FAILURE() << "cannot start " << shell.toStdString() << ": " << error;
        return -1;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !child->isRunning(); }, 10000));
    return child->waitStatus();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each hostile name goes into a script as a double-quoted word: the command must get it as
// one literal value, and nothing in it may run.
TEST(ShellQuoting, HostileNamesReachTheCommandByteEqualUnderBashAndDash)
{
    const QString names[] = {
        "$(touch x)",
        "`touch x`",
        "a\"b",
        "back\\slash\\",
        "\\\"$(touch x)\"",
        "new\nline",
        "it's",
        "*",
        "-rf",
        "--",
        "${HOME:?}x",
        "tab\tand space ; & | > x",
        "caf\u00e9",
        "\\",
        "$",
        "!!",
    };
    for (const QString& shell : { QStringLiteral("/bin/bash"), QStringLiteral("/bin/dash") }) {
        if (!QFile::exists(shell)) {
            ADD_FAILURE() << shell.toStdString() << " is not installed";
            continue;
        }
        for (const QString& name : names) {
            testsupport::TempTree tree;
            const QString work = tree.mkdir("work");
            const QString echoed = tree.path("echoed");
            const QString quoted = u'"' + shellEscaped(name) + u'"';
            const QString script = QStringLiteral("cd \"%1\" || exit 9\n"
                                                  "printf '%s' %2 > \"%3\"\n"
                                                  "touch -- %2\n")
                                       .arg(shellEscaped(work), quoted, shellEscaped(echoed));
            const QString scriptPath = tree.path("script.sh");
            QFile file(scriptPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(script.toUtf8());
            file.close();

            const int status = runScript(shell, scriptPath, tree.path("output"));
            const std::string context = shell.toStdString() + " with " + name.toStdString();
            EXPECT_EQ(status, 0) << context << ": " << readAll(tree.path("output")).toStdString();
            EXPECT_EQ(readAll(echoed), name.toUtf8()) << context;
            // The one file made is the one named `name`: no "x" or anything else beside it.
            EXPECT_EQ(
                QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList { name })
                << context;
        }
    }
}

} // namespace
