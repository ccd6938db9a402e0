#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads requests from the helper's connection. A request is NUL-terminated fields:
//
//   <id> NUL <verb> NUL <count> NUL <path 1> NUL ... <path count> NUL
//
// The id is up to 20 decimal digits, the verb one of the helper's fixed verbs (checked by the
// caller), the count 0 to 4096 paths (none when every item went before the run: that request is
// answered with no results). An answer goes out for every
// request before the next one is read.
class RootHelperRequestReader {
public:
    struct Request {
        std::string id;
        std::string verb;
        std::vector<std::string> paths;
    };
    enum class Status { Request, EndOfInput, Idle, Malformed };

    static constexpr size_t maxPaths = 4096;

    // `idleMilliseconds`: how long to wait for a byte (-1: without end).
    explicit RootHelperRequestReader(int fd, int idleMilliseconds = -1);

    // A whole request; EndOfInput when the input closed between requests, Idle when no new
    // request began within the idle time, Malformed for anything else (a field too long, a bad
    // id or count, input closing or pausing that long inside a request).
    Status next(Request& request);

private:
    std::optional<std::string> field(size_t maxLength, bool& endOfInput);

    int m_fd;
    int m_idleMilliseconds;
    bool m_idle = false;
    std::string m_buffer;
    size_t m_position = 0;
};
