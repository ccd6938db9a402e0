// space-atlas-root-helper: removes items with root's rights for the user who started it through
// pkexec, one request at a time, until its standard input closes.
//
// Requests come on standard input (RootHelperRequestReader); for each one the helper writes
//
//   <id> NUL <count> NUL <errno 1> NUL ... <errno count> NUL
//
// to standard output: one result per path, in order, 0 for success. The verbs are fixed:
//   trash-for-user   moves each path into the trash of the user PKEXEC_UID names
//   delete           removes each path for good
// An unknown verb answers EOPNOTSUPP for each path. The helper runs no other command.
//
// Exit status: 0 when the input closed, 2 without a valid PKEXEC_UID, 3 for a malformed
// request, 4 when the answer cannot be written.
//
// The user's home comes from the user database; SPACE_ATLAS_TRASH_HOME, when set, replaces it.
// Only root can set it: pkexec starts the helper with a clean environment, so a user never
// reaches it through the prompt. The tests use it to trash for an account without a home.
#include "Space_Atlas/roothelper/RootHelperDeleter.h"
#include "Space_Atlas/roothelper/RootHelperPath.h"
#include "Space_Atlas/roothelper/RootHelperRequestReader.h"
#include "Space_Atlas/roothelper/RootHelperTrash.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool rootHelperWriteAll(const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += size_t(n);
    }
    return true;
}

} // namespace

int main()
{
    std::signal(SIGPIPE, SIG_IGN);
    ::umask(077);

    const char* uidText = std::getenv("PKEXEC_UID");
    const std::string uidString = uidText ? uidText : "";
    if (uidString.empty() || uidString.size() > 10
        || uidString.find_first_not_of("0123456789") != std::string::npos) {
        std::fputs("space-atlas-root-helper: start it through pkexec (PKEXEC_UID is missing)\n", stderr);
        return 2;
    }
    const auto uid = uid_t(std::stoul(uidString));
    const passwd* account = ::getpwuid(uid);
    if (!account) {
        std::fputs("space-atlas-root-helper: PKEXEC_UID names no account\n", stderr);
        return 2;
    }
    const char* homeOverride = std::getenv("SPACE_ATLAS_TRASH_HOME");
    const RootHelperTrash trash(uid, account->pw_gid, homeOverride ? homeOverride : account->pw_dir);
    const RootHelperDeleter deleter;

    RootHelperRequestReader reader(STDIN_FILENO);
    RootHelperRequestReader::Request request;
    for (;;) {
        const RootHelperRequestReader::Status status = reader.next(request);
        if (status == RootHelperRequestReader::Status::EndOfInput)
            return 0;
        if (status == RootHelperRequestReader::Status::Malformed) {
            std::fputs("space-atlas-root-helper: malformed request\n", stderr);
            return 3;
        }
        std::string answer = request.id + '\0' + std::to_string(request.paths.size()) + '\0';
        for (const std::string& text : request.paths) {
            RootHelperPath path;
            int error = path.parse(text);
            if (error == 0) {
                if (request.verb == "trash-for-user")
                    error = trash.trash(path);
                else if (request.verb == "delete")
                    error = deleter.remove(path);
                else
                    error = EOPNOTSUPP;
            }
            answer += std::to_string(error) + '\0';
        }
        if (!rootHelperWriteAll(answer))
            return 4;
    }
}
