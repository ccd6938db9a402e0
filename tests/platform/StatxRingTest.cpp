/*
 * Checks the attribute calls made through io_uring against what lstat says of the same items.
 * Calls are queued with a folder descriptor, a name and a tag; the answers are then drained in
 * whatever order they come and matched to their calls by tag. Both tests skip themselves where no
 * ring can be had.
 */
#include "platform/DirectoryReader.h"
#include "platform/StatxRing.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

// SPACE_ATLAS_IO_URING=off turns the ring off for the whole process, as a kernel or a
// seccomp profile that refuses io_uring would.
TEST(StatxRing, isOffWhenTheEnvironmentSaysSo)
{
    const char* setting = std::getenv("SPACE_ATLAS_IO_URING");
    if (setting && std::strcmp(setting, "off") == 0) {
        EXPECT_FALSE(platform::StatxRing::available());
        EXPECT_FALSE(platform::StatxRing::create());
    } else if (!platform::StatxRing::available()) {
        GTEST_SKIP() << "io_uring is unavailable here";
    } else {
        EXPECT_TRUE(platform::StatxRing::create());
    }
}

TEST(StatxRing, answersEachCallWithItsTagRelativeToItsFolder)
{
    const std::unique_ptr<platform::StatxRing> ring = platform::StatxRing::create();
    if (!ring)
        GTEST_SKIP() << "io_uring is unavailable or turned off here";
    testsupport::TempTree tree;
    tree.file("a", 5000);
    // The same name as in the root but another size and inode, so an answer looked up in the wrong
    // folder would show.
    tree.file("sub/a", 70'000);
    tree.symlink("link", tree.path("a"));
    int error = 0;
    const int root = platform::DirectoryReader::openFolder(tree.rootPath().c_str(), error);
    const int sub = platform::DirectoryReader::openFolder(tree.path("sub").toStdString().c_str(), error);
    struct Call {
        int folder;
        // Points at a string literal, which stays valid however long the call waits in the ring.
        const char* name;
        std::string path;
    };
    const std::map<std::uint64_t, Call> calls { { 10, { root, "a", tree.path("a").toStdString() } },
        { 11, { sub, "a", tree.path("sub/a").toStdString() } },
        { 12, { root, "link", tree.path("link").toStdString() } }, { 13, { root, "missing", "" } } };
    for (const auto& [tag, call] : calls)
        ring->queue(call.folder, call.name, tag);
    EXPECT_EQ(ring->unanswered(), 4u);

    std::map<std::uint64_t, int> answered;
    platform::StatxRing::Answer answer;
    // Although told to wait, the call returns false once all four answers are taken, which ends
    // the loop.
    while (ring->nextAnswer(answer, true)) {
        SCOPED_TRACE(answer.tag);
        // Counted, not just marked, so a call answered twice would show as 2 in the comparison
        // below.
        ++answered[answer.tag];
        const Call& call = calls.at(answer.tag);
        EXPECT_STREQ(answer.name, call.name);
        // An empty path marks the call that is expected to fail.
        if (call.path.empty()) {
            EXPECT_EQ(answer.error, ENOENT);
            continue;
        }
        ASSERT_EQ(answer.error, 0);
        struct stat expected { };
        ASSERT_EQ(::lstat(call.path.c_str(), &expected), 0);
        EXPECT_EQ(answer.attributes->stx_ino, expected.st_ino);
        EXPECT_EQ(answer.attributes->stx_blocks, std::uint64_t(expected.st_blocks));
        EXPECT_EQ(answer.attributes->stx_mode, expected.st_mode); // the link itself, never its target
    }
    EXPECT_EQ(answered, (std::map<std::uint64_t, int> { { 10, 1 }, { 11, 1 }, { 12, 1 }, { 13, 1 } }));
    EXPECT_EQ(ring->unanswered(), 0u);
    EXPECT_FALSE(ring->nextAnswer(answer, true)); // nothing due: never waits
    // Closed only after the last answer, since the queued calls refer to these descriptors.
    platform::DirectoryReader::closeFolder(root);
    platform::DirectoryReader::closeFolder(sub);
}

} // namespace
