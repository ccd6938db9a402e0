#pragma once

#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Eight entries below the fixture's root, one of each kind a folder read must tell apart:
// "data" (100,000 bytes), "empty", "sparse" (1 GiB, no data), "link" (to data), "folder",
// "fifo", "new\nline" (10 bytes) and "bad\xff\xfe" (a name that is not UTF-8).
inline void makeEveryKindOfEntry(testsupport::TempTree& tree)
{
    tree.file("data", 100'000);
    tree.file("empty", 0);
    tree.sparseFile("sparse", 1LL << 30);
    tree.symlink("link", tree.path("data"));
    tree.mkdir("folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path("fifo")).constData(), 0600), 0);
    tree.file("new\nline", 10);
    const std::string invalid = tree.rootPath() + "/bad\xff\xfe";
    ::close(::open(invalid.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
}
