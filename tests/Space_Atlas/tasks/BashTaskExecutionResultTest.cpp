/*
 * Checks how error blocks are read from a script's output, given as a string or as a file. A block
 * opens with a line such as VLERROR;1;5, whose last part is the code, and runs to a VLERROREND
 * line or the end of the text. The table-driven test feeds strings to errorsInOutput and compares
 * codes and messages; the second test writes files and reads them through errorsInOutputAtURL.
 * Output without a valid block must give no list rather than an empty one.
 */
#include "Space_Atlas/tasks/BashTaskExecutionResult.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Block {
    qint64 code;
    QString message;
};

struct BlockCase {
    const char* name;
    QString output;
    std::vector<Block> expected;
};

// Turns the optional list into a plain vector that can be compared with a case's expected blocks.
// No list gives an empty vector; a list that is present must hold at least one error.
std::vector<Block> blocksOf(const std::optional<QList<BashTaskError>>& errors)
{
    std::vector<Block> blocks;
    if (!errors)
        return blocks;
    EXPECT_FALSE(errors->isEmpty()) << "an empty list instead of none";
    for (const BashTaskError& error : *errors) {
        EXPECT_EQ(error.domain, "com.velmora.bashtask");
        blocks.push_back({ error.code, error.localizedDescription });
    }
    return blocks;
}

TEST(BashTaskExecutionResult, ReadsErrorBlocksOfTheOutput)
{
    // Some cases worked out: without its empty parts VLERROR;;1;;9; is VLERROR, 1 and 9, so the
    // code is 9. In the nested case one closing line ends both blocks, so the line m is in both
    // messages. With CR LF, the CR and the LF each end a line, so an empty line follows first and
    // another follows second, while the one before first is dropped as leading.
    const BlockCase cases[] = {
        { "one block", "VLERROR;1;5\nNo such item\nVLERROREND\n", { { 5, "No such item" } } },
        { "opening line last", "text\nVLERROR;1;7", { { 7, "" } } },
        { "closing line at once", "VLERROR;1;7\nVLERROREND\nafter", { { 7, "" } } },
        { "no closing line", "VLERROR;1;3\nfirst\nsecond", { { 3, "first\nsecond" } } },
        { "leading empty lines dropped, inner ones kept", "VLERROR;1;3\n\n\na\n\nb\nVLERROREND",
            { { 3, "a\n\nb" } } },
        { "negative code", "VLERROR;1;-1743\nNot authorised\nVLERROREND", { { -1743, "Not authorised" } } },
        { "plus sign", "VLERROR;1;+4\nVLERROREND", { { 4, "" } } },
        { "empty parts dropped", "VLERROR;;1;;9;\nm\nVLERROREND", { { 9, "m" } } },
        { "largest code", "VLERROR;1;9223372036854775807", { { 9223372036854775807LL, "" } } },
        { "two blocks in order, text around them ignored",
            "noise\nVLERROR;1;1\nfirst\nVLERROREND\nbetween\nVLERROR;1;2\nsecond\nVLERROREND\ntail",
            { { 1, "first" }, { 2, "second" } } },
        // A message line that opens a block opens a further one.
        { "nested opening line", "VLERROR;1;1\nVLERROR;1;2\nm\nVLERROREND",
            { { 1, "VLERROR;1;2\nm" }, { 2, "m" } } },
        { "closing line with blanks is message text", "VLERROR;1;1\nm\n VLERROREND\nVLERROREND",
            { { 1, "m\n VLERROREND" } } },
        // CR LF: an empty line after every line.
        { "CRLF", "VLERROR;1;6\r\nfirst\r\nsecond\r\nVLERROREND\r\n", { { 6, "first\n\nsecond\n" } } },
        { "other line ends", QString::fromUtf16(u"VLERROR;1;2\u2028a\u000Bb\u0085c\u2029VLERROREND"),
            { { 2, "a\nb\nc" } } },
        { "format number not 1", "VLERROR;2;5\nm\nVLERROREND", {} },
        { "two parts", "VLERROR;1\nm\nVLERROREND", {} },
        { "four parts", "VLERROR;1;5;6\nm\nVLERROREND", {} },
        { "code with blank", "VLERROR;1; 5\nm", {} },
        { "code with letters", "VLERROR;1;5a\nm", {} },
        { "code beyond 64 bits", "VLERROR;1;9223372036854775808\nm", {} },
        { "sign alone", "VLERROR;1;-\nm", {} },
        { "leading blank", " VLERROR;1;5\nm", {} },
        { "lower case", "vlerror;1;5\nm", {} },
        { "empty output", "", {} },
        { "no block", "all fine\n", {} },
    };
    for (const BlockCase& c : cases) {
        const std::vector<Block> blocks = blocksOf(BashTaskExecutionResult::errorsInOutput(c.output));
        // Stops the test on a mismatch, because the loop below indexes both vectors with one
        // counter.
        ASSERT_EQ(blocks.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].code, c.expected[i].code) << c.name;
            EXPECT_EQ(blocks[i].message, c.expected[i].message) << c.name;
        }
        EXPECT_EQ(BashTaskExecutionResult::errorsInOutput(c.output).has_value(), !c.expected.empty())
            << c.name;
    }
}

TEST(BashTaskExecutionResult, ReadsOnlyUtf8OutputFiles)
{
    testsupport::TempTree tree;
    // The file closes when the lambda returns, so its bytes are written out before the caller
    // reads them.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(tree.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString valid = write("valid", "VLERROR;1;5\ncaf\xc3\xa9\nVLERROREND\n");
    const std::optional<QList<BashTaskError>> errors = BashTaskExecutionResult::errorsInOutputAtURL(valid);
    ASSERT_TRUE(errors.has_value());
    ASSERT_EQ(errors->size(), 1);
    EXPECT_EQ(errors->first().code, 5);
    EXPECT_EQ(errors->first().localizedDescription, QString::fromUtf8("caf\xc3\xa9"));

    // The byte e9 alone is not valid UTF-8. The block around it is well formed, so only the
    // encoding can cause the refusal.
    EXPECT_FALSE(
        BashTaskExecutionResult::errorsInOutputAtURL(write("latin1", "VLERROR;1;5\ncaf\xe9\nVLERROREND\n")));
    EXPECT_FALSE(BashTaskExecutionResult::errorsInOutputAtURL(write("empty", "")));
    EXPECT_FALSE(BashTaskExecutionResult::errorsInOutputAtURL(tree.path("missing")));
    EXPECT_FALSE(BashTaskExecutionResult::errorsInOutputAtURL(tree.mkdir("folder")));
}

} // namespace
