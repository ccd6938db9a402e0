#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads requests from standard input. A request is NUL-terminated fields:
//
//   <id> NUL <verb> NUL <count> NUL <path 1> NUL ... <path count> NUL
//
// The id is up to 20 decimal digits, the verb one of the helper's fixed verbs (checked by the
// caller), the count 1 to 4096 paths. An answer (RootHelperAnswerWriter) goes out for every
// request before the next one is read.
class RootHelperRequestReader {
public:
    struct Request {
        std::string id;
        std::string verb;
        std::vector<std::string> paths;
    };
    enum class Status { Request, EndOfInput, Malformed };

    static constexpr size_t maxPaths = 4096;

    explicit RootHelperRequestReader(int fd);

    // A whole request; EndOfInput when the input closed between requests, Malformed for
    // anything else (a field too long, a bad id or count, input closing inside a request).
    Status next(Request& request);

private:
    std::optional<std::string> field(size_t maxLength, bool& endOfInput);

    int m_fd;
    std::string m_buffer;
    size_t m_position = 0;
};
