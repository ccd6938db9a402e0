// space-atlas-root-helper: removes items with root's rights for the user who started it through
// pkexec, one request at a time, until the program closes the connection or leaves it idle.
//
// The connection is the helper's standard input: one end of a connected Unix socket pair that
// the program made (a socket, unlike a pipe, cannot be opened again through /proc by another
// process). The helper serves it only when SO_PEERCRED names the process that started it and
// the user pkexec names, so no other process can send it requests, even of the same user where
// that user's processes may not trace each other (Yama's ptrace_scope 1 or more): a process
// that may trace the program can take its socket with pidfd_getfd.
//
// Requests come as RootHelperRequestReader reads them; for each one the helper writes
//
//   <id> NUL <count> NUL <errno 1> NUL ... <errno count> NUL
//
// back on the connection: one result per path, in order, 0 for success. The verbs are fixed:
//   trash-for-user   moves each path into the trash of the user PKEXEC_UID names (what is not
//                    that user's alone goes to the administrator's trash instead)
//   delete           removes each path for good
// An unknown verb answers EOPNOTSUPP for each path. The helper runs no other command. What it
// refuses is RootHelperPlaces's to tell; paths are bytes from end to end.
//
// It keeps only the capabilities that removing needs (RootHelperPrivileges) from its start.
//
// Exit status: RootHelperStatus.
//
// The user's home comes from the user database, root's too; SPACE_ATLAS_TRASH_HOME and
// SPACE_ATLAS_ADMIN_TRASH_HOME, when set, replace the trash homes, and SPACE_ATLAS_HELPER_IDLE_SECONDS
// the five idle minutes. Only root can set them: pkexec starts the helper with a clean
// environment, so a user never reaches them through the prompt. The tests use them.
#include "Space_Atlas/roothelper/RootHelperDeleter.h"
#include "Space_Atlas/roothelper/RootHelperPath.h"
#include "Space_Atlas/roothelper/RootHelperPlaces.h"
#include "Space_Atlas/roothelper/RootHelperPrivileges.h"
#include "Space_Atlas/roothelper/RootHelperRequestReader.h"
#include "Space_Atlas/roothelper/RootHelperTrash.h"
#include "platform/posix/RootHelperStatus.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnection = STDIN_FILENO;

bool rootHelperWriteAll(const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::send(kConnection, text.data() + written, text.size() - written, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += size_t(n);
    }
    return true;
}

std::optional<unsigned long> rootHelperNumber(const char* text, size_t maxDigits)
{
    const std::string value = text ? text : "";
    if (value.empty() || value.size() > maxDigits
        || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoul(value);
}

// The connection is a Unix socket whose other end the process that started the helper made,
// acting for `caller`.
bool rootHelperConnectionIsTheCallers(uid_t caller)
{
    struct stat status;
    int domain = 0;
    socklen_t domainSize = sizeof domain;
    ucred peer {};
    socklen_t peerSize = sizeof peer;
    return ::fstat(kConnection, &status) == 0 && S_ISSOCK(status.st_mode)
        && ::getsockopt(kConnection, SOL_SOCKET, SO_DOMAIN, &domain, &domainSize) == 0 && domain == AF_UNIX
        && ::getsockopt(kConnection, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0
        && peerSize == sizeof peer && peer.pid == ::getppid() && peer.uid == caller;
}

int rootHelperExit(RootHelperStatus status)
{
    return static_cast<int>(status);
}

} // namespace

int main()
{
    std::signal(SIGPIPE, SIG_IGN);
    ::umask(077);
    if (RootHelperPrivileges::narrow() != 0) {
        std::fputs("space-atlas-root-helper: cannot give up the capabilities it does not need\n", stderr);
        return rootHelperExit(RootHelperStatus::Privileges);
    }

    const std::optional<unsigned long> uidNumber = rootHelperNumber(std::getenv("PKEXEC_UID"), 10);
    if (!uidNumber || *uidNumber > 0xFFFFFFFEul) {
        std::fputs("space-atlas-root-helper: start it through pkexec (PKEXEC_UID is missing)\n", stderr);
        return rootHelperExit(RootHelperStatus::NoCaller);
    }
    const auto uid = uid_t(*uidNumber);
    const passwd* account = ::getpwuid(uid);
    if (!account) {
        std::fputs("space-atlas-root-helper: PKEXEC_UID names no account\n", stderr);
        return rootHelperExit(RootHelperStatus::NoCaller);
    }
    const std::string home = account->pw_dir ? account->pw_dir : "";
    const gid_t gid = account->pw_gid;
    if (!rootHelperConnectionIsTheCallers(uid)) {
        std::fputs("space-atlas-root-helper: the connection is not the starting program's\n", stderr);
        return rootHelperExit(RootHelperStatus::NotTheCaller);
    }
    const passwd* rootAccount = ::getpwuid(0);
    const std::string rootHome = rootAccount && rootAccount->pw_dir ? rootAccount->pw_dir : "/root";

    const char* trashHome = std::getenv("SPACE_ATLAS_TRASH_HOME");
    const char* adminTrashHome = std::getenv("SPACE_ATLAS_ADMIN_TRASH_HOME");
    const RootHelperTrash trash(RootHelperTrash::Owner { uid, gid, trashHome ? trashHome : home },
        RootHelperTrash::Owner { 0, 0, adminTrashHome ? adminTrashHome : rootHome });
    const RootHelperDeleter deleter;
    const unsigned long idleSeconds
        = rootHelperNumber(std::getenv("SPACE_ATLAS_HELPER_IDLE_SECONDS"), 6).value_or(5 * 60);

    RootHelperRequestReader reader(kConnection, int(idleSeconds * 1000));
    RootHelperRequestReader::Request request;
    for (;;) {
        const RootHelperRequestReader::Status status = reader.next(request);
        if (status == RootHelperRequestReader::Status::EndOfInput)
            return rootHelperExit(RootHelperStatus::Closed);
        if (status == RootHelperRequestReader::Status::Idle)
            return rootHelperExit(RootHelperStatus::Idle);
        if (status == RootHelperRequestReader::Status::Malformed) {
            std::fputs("space-atlas-root-helper: malformed request\n", stderr);
            return rootHelperExit(RootHelperStatus::Malformed);
        }
        // Served only while the program that started the helper is still the one at the other end.
        if (!rootHelperConnectionIsTheCallers(uid))
            return rootHelperExit(RootHelperStatus::NotTheCaller);
        std::string answer = request.id + '\0' + std::to_string(request.paths.size()) + '\0';
        // Mounts and accounts may have changed since the last request.
        const RootHelperPlaces places(uid, home);
        for (const std::string& text : request.paths) {
            RootHelperPath path;
            int error = path.parse(text);
            if (error == 0) {
                if (request.verb == "trash-for-user")
                    error = trash.trash(path, places);
                else if (request.verb == "delete")
                    error = deleter.remove(path, places);
                else
                    error = EOPNOTSUPP;
            }
            answer += std::to_string(error) + '\0';
        }
        if (!rootHelperWriteAll(answer))
            return rootHelperExit(RootHelperStatus::AnswerFailed);
    }
}
