// The root helper against users who rename things beside it while it works: attackers, each a
// process of a throw-away account, swap names in a tight loop (renameat2 RENAME_EXCHANGE) while
// the helper serves one request after another, for thousands of attempts. The test pauses them
// after each request to look at what the helper did, and tidies up for the next attempt.
#include "RootHelperRunner.h"
#include "RootHelperSession.h"
#include "ThrowAwayAccounts.h"
#include "support/PrivateTmpfs.h"
#include "support/TempTree.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <linux/fs.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// How long each race runs: attempts, or time on a slow machine, whichever ends first.
constexpr int kRaceAttempts = 3000;
constexpr qint64 kRaceMilliseconds = 17000;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Under a sanitizer each request takes many times as long: the loops look for memory faults
// then, and tell less about the races.
constexpr int kRaceAttemptsAtLeast = 20;
#else
// The old helper lost each race within a few hundred attempts.
constexpr int kRaceAttemptsAtLeast = 500;
#endif

// Shared with the attackers: the test pauses them while it looks and tidies up.
struct RaceBoard {
    std::atomic<int> pause { 0 };
    std::atomic<int> stop { 0 };
    std::atomic<int> paused[2] {};
    std::atomic<int> readSecret { 0 };
};

// One attacker's plan, laid out before the fork: the child calls no allocator.
struct RacePlan {
    static constexpr int kNameSize = 64;
    uint uid = 0;
    uint gid = 0;
    int slot = 0;
    char swaps[2][2][kNameSize] {}; // pairs of names below the volume's top, exchanged each round
    int swapCount = 0;
    char own[2][kNameSize] {}; // the attacker's own folders (0777), made again when missing
    int ownCount = 0;
    char reads[3][kNameSize] {}; // what the attacker tries to read each round
    int readCount = 0;

    void swap(const std::string& first, const std::string& second)
    {
        std::strncpy(swaps[swapCount][0], first.c_str(), kNameSize - 1);
        std::strncpy(swaps[swapCount++][1], second.c_str(), kNameSize - 1);
    }
    void ownFolder(const std::string& name) { std::strncpy(own[ownCount++], name.c_str(), kNameSize - 1); }
    void read(const std::string& name) { std::strncpy(reads[readCount++], name.c_str(), kNameSize - 1); }
};

// An attacker who puts folders of its own (`own`, `own`-files, 0777) under the name of the trash
// folder `trash` and of its "files", and tries to read the trashed `item` through any of them.
RacePlan raceTrashAttack(const ThrowAwayAccounts::Account& attacker, int slot, const std::string& trash,
    const std::string& own, const std::string& item)
{
    RacePlan plan;
    plan.uid = attacker.uid;
    plan.gid = attacker.gid;
    plan.slot = slot;
    plan.swap(trash, own);
    plan.swap(trash + "/files", own + "-files");
    plan.ownFolder(own);
    plan.ownFolder(own + "-files");
    plan.read(trash + "/files/" + item);
    plan.read(own + "/files/" + item);
    plan.read(own + "-files/" + item);
    return plan;
}

// The attacker's loop, in the forked child: system calls only.
[[noreturn]] void raceAttack(RaceBoard* board, int top, const RacePlan& plan)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setresgid, plan.gid, plan.gid, plan.gid) != 0
        || ::syscall(SYS_setresuid, plan.uid, plan.uid, plan.uid) != 0)
        ::_exit(2);
    timespec started {};
    ::clock_gettime(CLOCK_MONOTONIC, &started);
    for (unsigned long round = 0;; ++round) {
        if (board->stop.load())
            ::_exit(0);
        if (board->pause.load()) {
            board->paused[plan.slot].store(1);
            const timespec nap { 0, 20000 };
            while (board->pause.load() && !board->stop.load())
                ::nanosleep(&nap, nullptr);
            board->paused[plan.slot].store(0);
            continue;
        }
        for (int i = 0; i < plan.swapCount; ++i)
            ::syscall(SYS_renameat2, top, plan.swaps[i][0], top, plan.swaps[i][1], RENAME_EXCHANGE);
        for (int i = 0; i < plan.ownCount; ++i) {
            if (::mkdirat(top, plan.own[i], 0777) == 0)
                ::fchmodat(top, plan.own[i], 0777, 0);
        }
        for (int i = 0; i < plan.readCount; ++i) {
            const int fd = ::openat(top, plan.reads[i], O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            char text[6];
            if (::read(fd, text, sizeof text) == 6 && std::memcmp(text, "secret", 6) == 0)
                board->readSecret.store(1);
            ::close(fd);
        }
        // Never outlives a test that lost track of it.
        timespec now {};
        if (round % 4096 == 0 && ::clock_gettime(CLOCK_MONOTONIC, &now) == 0 && now.tv_sec - started.tv_sec > 120)
            ::_exit(0);
    }
}

// Whether `uid` (whose only group is `gid`) may read the file at `relative` below `top`: the
// search right on every folder from the top down, then the read right on the file.
bool raceMayRead(const fs::path& top, const fs::path& relative, uint uid, uint gid)
{
    const auto allows = [uid, gid](const struct stat& status, mode_t owner, mode_t group, mode_t others) {
        if (status.st_uid == uid)
            return (status.st_mode & owner) != 0;
        if (status.st_gid == gid)
            return (status.st_mode & group) != 0;
        return (status.st_mode & others) != 0;
    };
    fs::path at = top;
    struct stat status;
    for (const fs::path& part : relative) {
        if (::lstat(at.c_str(), &status) != 0 || !allows(status, S_IXUSR, S_IXGRP, S_IXOTH))
            return false;
        at /= part;
    }
    return ::lstat(at.c_str(), &status) == 0 && allows(status, S_IRUSR, S_IRGRP, S_IROTH);
}

// Every entry below `folder`, relative to it, without following links.
std::vector<fs::path> raceEntries(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(fs::relative(it->path(), folder));
    return entries;
}

bool raceWrite(const fs::path& path, const char* text, uint uid, uint gid, mode_t mode)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != qint64(std::strlen(text)))
        return false;
    file.close();
    return ::chown(path.c_str(), uid, gid) == 0 && ::chmod(path.c_str(), mode) == 0;
}

bool raceFolder(const fs::path& path, uint uid, uint gid, mode_t mode)
{
    return ::mkdir(path.c_str(), mode) == 0 && ::chown(path.c_str(), uid, gid) == 0
        && ::chmod(path.c_str(), mode) == 0;
}

// A volume of its own whose top anyone may write to without the sticky bit (as a shared disk
// formatted without care shows), the caller and another user, and the attackers' board.
class RootHelperRacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::isRoot())
            GTEST_SKIP() << "the root helper runs as root";
        if (!volume.isValid())
            GTEST_SKIP() << "no volume of its own: " << volume.failure().toStdString();
        if (!accounts.failure().isEmpty())
            GTEST_SKIP() << "no throw-away accounts here: " << accounts.failure().toStdString();
        top = volume.path().toStdString();
        ASSERT_EQ(::chmod(top.c_str(), 0777), 0);
        topFd = ::open(top.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(topFd, 0);
        void* shared = ::mmap(nullptr, sizeof(RaceBoard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        board = new (shared) RaceBoard;
        adminHome = tree.mkdir(QStringLiteral("admin"));
    }

    void TearDown() override
    {
        if (board) {
            board->stop.store(1);
            for (const pid_t attacker : attackers) {
                int status = 0;
                ::waitpid(attacker, &status, 0);
            }
            ::munmap(board, sizeof(RaceBoard));
        }
        if (topFd >= 0)
            ::close(topFd);
    }

    QProcessEnvironment environment() const
    {
        return RootHelperRunner::environment(accounts.caller.home, true, accounts.caller.uid, adminHome);
    }

    void attack(const RacePlan& plan)
    {
        const pid_t child = ::fork();
        if (child == 0)
            raceAttack(board, topFd, plan);
        ASSERT_GT(child, 0);
        attackers.push_back(child);
    }

    // Holds the attackers still; false when one of them does not stop.
    bool pause()
    {
        board->pause.store(1);
        QElapsedTimer waited;
        waited.start();
        for (size_t slot = 0; slot < attackers.size(); ++slot) {
            while (!board->paused[slot].load()) {
                if (waited.elapsed() > 5000)
                    return false;
                ::usleep(20);
            }
        }
        return true;
    }
    void resume() { board->pause.store(0); }

    // Everything on the volume goes but `kept`.
    void clearBut(const std::vector<std::string>& kept)
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(top)) {
            if (std::find(kept.begin(), kept.end(), entry.path().filename().string()) == kept.end())
                fs::remove_all(entry.path());
        }
    }

    std::string trashOf(uint uid) const { return ".Trash-" + std::to_string(uid); }

    testsupport::TempTree tree;
    // Before anything starts a thread: the mount namespace is the process's.
    testsupport::PrivateTmpfs volume;
    ThrowAwayAccounts accounts;
    QString adminHome;
    fs::path top;
    int topFd = -1;
    RaceBoard* board = nullptr;
    std::vector<pid_t> attackers;
};

// While the helper makes a trash folder at the top of the volume, the attacker puts a folder of
// its own under the folder's name, and then under the name of its "files": neither the
// administrator's trash (the caller attacking it) nor the caller's (another user attacking it)
// ever becomes a folder the attacker can read.
TEST_F(RootHelperRacesTest, ATrashFolderSwappedWhileItIsMadeIsNeverTakenOver)
{
    const ThrowAwayAccounts::Account& caller = accounts.caller;
    const ThrowAwayAccounts::Account& other = accounts.other;
    // Root's file in a folder of root's alone, and the caller's file in a folder of the caller's.
    const fs::path rootOnly = top / "rootonly";
    const fs::path callerOnly = top / "callersonly";
    ASSERT_TRUE(raceFolder(rootOnly, 0, 0, 0700));
    ASSERT_TRUE(raceFolder(callerOnly, caller.uid, caller.gid, 0700));
    const fs::path secret = rootOnly / "secret";
    const fs::path mine = callerOnly / "mine";

    const std::string adminTrash = trashOf(0);
    const std::string callersTrash = trashOf(caller.uid);
    attack(raceTrashAttack(caller, 0, adminTrash, "caller-own", "secret"));
    attack(raceTrashAttack(other, 1, callersTrash, "other-own", "mine"));

    RootHelperSession helper(environment(), caller.uid);
    ASSERT_TRUE(helper.isRunning());
    const QByteArrayList paths { QByteArray::fromStdString(secret.string()), QByteArray::fromStdString(mine.string()) };
    QElapsedTimer clock;
    clock.start();
    int attempts = 0;
    int trashed = 0;
    for (; attempts < kRaceAttempts && clock.elapsed() < kRaceMilliseconds; ++attempts) {
        ASSERT_TRUE(pause()) << "an attacker stopped answering";
        clearBut({ "rootonly", "callersonly" });
        if (!fs::exists(secret))
            ASSERT_TRUE(raceWrite(secret, "secret", 0, 0, 0644));
        if (!fs::exists(mine))
            ASSERT_TRUE(raceWrite(mine, "secret", caller.uid, caller.gid, 0644));
        resume();

        const QList<int> errors = helper.ask(QStringLiteral("trash-for-user"), paths);
        ASSERT_EQ(errors.size(), 2) << "the helper answered attempt " << attempts;
        ASSERT_TRUE(pause()) << "an attacker stopped answering";
        for (const int error : errors) {
            ASSERT_TRUE(error == 0 || error == EPERM) << "attempt " << attempts << ": " << std::strerror(error);
            trashed += error == 0;
        }
        ASSERT_EQ(board->readSecret.load(), 0) << "an attacker read a trashed file at attempt " << attempts;
        int secrets = 0;
        int mines = 0;
        for (const fs::path& entry : raceEntries(top)) {
            const std::string name = entry.filename().string();
            struct stat status;
            ASSERT_EQ(::lstat((top / entry).c_str(), &status), 0);
            if (S_ISREG(status.st_mode) && name == "secret") {
                ++secrets;
                EXPECT_FALSE(raceMayRead(top, entry, caller.uid, caller.gid))
                    << "the caller may read root's file at " << entry << " (attempt " << attempts << ")";
            }
            if (S_ISREG(status.st_mode) && name == "mine") {
                ++mines;
                EXPECT_FALSE(raceMayRead(top, entry, other.uid, other.gid))
                    << "another user may read the caller's file at " << entry << " (attempt " << attempts << ")";
            }
            // A trash folder belongs to its owner and is writable by no one else, for good.
            const bool ofATrash = name == "files" || name == "info";
            const bool trashFolder = (name == adminTrash && status.st_uid == 0)
                || (name == callersTrash && status.st_uid == caller.uid)
                || (ofATrash && (status.st_uid == 0 || status.st_uid == caller.uid));
            if (S_ISDIR(status.st_mode) && trashFolder) {
                EXPECT_EQ(status.st_mode & 077, 0u)
                    << entry << " is a trash folder others may use (attempt " << attempts << ")";
            }
        }
        ASSERT_EQ(secrets, 1) << "attempt " << attempts;
        ASSERT_EQ(mines, 1) << "attempt " << attempts;
        if (HasFailure())
            break;
    }
    resume();
    std::cout << attempts << " attempts on each trash folder, " << trashed << " items trashed" << std::endl;
    EXPECT_GE(attempts, kRaceAttemptsAtLeast) << "too few attempts to tell";
    EXPECT_GT(trashed, 0) << "the helper made no trash at all";
    EXPECT_EQ(helper.finish(), 0);
}

// The caller swaps a folder of its own with another user's private folder, beside it in a
// folder the caller may write to, while the helper moves the caller's one to the caller's trash:
// the other user's folder goes to the administrator's trash or stays, never to the caller's.
TEST_F(RootHelperRacesTest, AnItemSwappedBeforeItMovesNeverReachesTheCallersTrash)
{
    const ThrowAwayAccounts::Account& caller = accounts.caller;
    const ThrowAwayAccounts::Account& other = accounts.other;
    const fs::path shared = top / "shared";
    ASSERT_TRUE(raceFolder(shared, caller.uid, caller.gid, 0755));

    RacePlan callerAttacks;
    callerAttacks.uid = caller.uid;
    callerAttacks.gid = caller.gid;
    callerAttacks.slot = 0;
    callerAttacks.swap("shared/mine", "shared/victim");
    attack(callerAttacks);

    RootHelperSession helper(environment(), caller.uid);
    ASSERT_TRUE(helper.isRunning());
    const fs::path callersFiles = top / trashOf(caller.uid) / "files";
    const fs::path adminFiles = top / trashOf(0) / "files";
    QElapsedTimer clock;
    clock.start();
    int attempts = 0;
    int outcomes[3] = {}; // the caller's folder trashed, the other's to the administrator, refused
    for (; attempts < kRaceAttempts && clock.elapsed() < kRaceMilliseconds; ++attempts) {
        ASSERT_TRUE(pause()) << "the attacker stopped answering";
        clearBut({});
        ASSERT_TRUE(raceFolder(shared, caller.uid, caller.gid, 0755));
        ASSERT_TRUE(raceFolder(shared / "mine", caller.uid, caller.gid, 0700));
        ASSERT_TRUE(raceFolder(shared / "victim", other.uid, other.gid, 0700));
        ASSERT_TRUE(raceWrite(shared / "victim" / "private", "private", other.uid, other.gid, 0600));
        struct stat victim;
        ASSERT_EQ(::lstat((shared / "victim").c_str(), &victim), 0);
        resume();

        const QList<int> errors
            = helper.ask(QStringLiteral("trash-for-user"), { QByteArray::fromStdString((shared / "mine").string()) });
        ASSERT_TRUE(pause()) << "the attacker stopped answering";
        ASSERT_EQ(errors.size(), 1) << "the helper answered attempt " << attempts;
        ASSERT_TRUE(errors[0] == 0 || errors[0] == EAGAIN) << "attempt " << attempts << ": " << std::strerror(errors[0]);
        // Where the other user's folder is now: by its inode, wherever its name went.
        int found = 0;
        bool inCallersTrash = false;
        bool inAdminTrash = false;
        for (const fs::path& entry : raceEntries(top)) {
            struct stat status;
            if (::lstat((top / entry).c_str(), &status) != 0 || status.st_ino != victim.st_ino)
                continue;
            ++found;
            inCallersTrash = entry.parent_path() == fs::relative(callersFiles, top);
            inAdminTrash = entry.parent_path() == fs::relative(adminFiles, top);
        }
        ASSERT_EQ(found, 1) << "the other user's folder is lost at attempt " << attempts;
        ASSERT_FALSE(inCallersTrash) << "the other user's folder is in the caller's trash at attempt " << attempts;
        // Nothing is left half-way in a trash: its files and their records, nothing else.
        for (const std::string& trash : { trashOf(caller.uid), trashOf(0) }) {
            if (!fs::exists(top / trash))
                continue;
            for (const fs::directory_entry& entry : fs::directory_iterator(top / trash)) {
                EXPECT_TRUE(entry.path().filename() == "files" || entry.path().filename() == "info")
                    << entry.path() << " left in the trash at attempt " << attempts;
            }
        }
        ++outcomes[errors[0] == EAGAIN ? 2 : inAdminTrash ? 1 : 0];
        if (HasFailure())
            break;
    }
    resume();
    std::cout << attempts << " attempts: " << outcomes[0] << " of the caller's folder trashed, " << outcomes[1]
              << " of the other user's sent to the administrator's trash, " << outcomes[2] << " refused as swapped"
              << std::endl;
    EXPECT_GE(attempts, kRaceAttemptsAtLeast) << "too few attempts to tell";
    EXPECT_GT(outcomes[0], 0) << "the helper never trashed the caller's own folder";
    EXPECT_EQ(helper.finish(), 0);
}

} // namespace
