// run_unprivileged PROGRAM [ARGUMENT...]: runs PROGRAM as "nobody" (uid and gid 65534 on
// Debian, no supplementary groups) when started by root, otherwise as the caller. Exits with
// 120 when the ids cannot be dropped or PROGRAM cannot be started. A process of its own, so
// that the ids change in a process with one thread and nothing else in it.
#include <cstdio>

#include <grp.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    constexpr int cannotRun = 120;
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_unprivileged PROGRAM [ARGUMENT...]\n");
        return cannotRun;
    }
    if (::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            std::perror("run_unprivileged: dropping the ids");
            return cannotRun;
        }
    }
    ::execv(argv[1], argv + 1);
    std::perror("run_unprivileged: starting the program");
    return cannotRun;
}
