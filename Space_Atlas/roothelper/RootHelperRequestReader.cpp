#include "Space_Atlas/roothelper/RootHelperRequestReader.h"

#include <cerrno>
#include <climits>
#include <poll.h>
#include <unistd.h>

RootHelperRequestReader::RootHelperRequestReader(int fd, int idleMilliseconds)
    : m_fd(fd)
    , m_idleMilliseconds(idleMilliseconds)
{
}

std::optional<std::string> RootHelperRequestReader::field(size_t maxLength, bool& endOfInput)
{
    endOfInput = false;
    m_idle = false;
    std::string value;
    for (;;) {
        if (m_position == m_buffer.size()) {
            pollfd wait { m_fd, POLLIN, 0 };
            const int ready = ::poll(&wait, 1, m_idleMilliseconds);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                m_idle = value.empty();
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                endOfInput = value.empty();
                return std::nullopt;
            }
            m_buffer.assign(chunk, size_t(got));
            m_position = 0;
        }
        const char c = m_buffer[m_position++];
        if (c == '\0')
            return value;
        if (value.size() >= maxLength)
            return std::nullopt;
        value += c;
    }
}

RootHelperRequestReader::Status RootHelperRequestReader::next(Request& request)
{
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    bool endOfInput = false;
    std::optional<std::string> id = field(20, endOfInput);
    if (!id && m_idle)
        return Status::Idle;
    if (!id)
        return endOfInput ? Status::EndOfInput : Status::Malformed;
    std::optional<std::string> verb = field(64, endOfInput);
    std::optional<std::string> count = verb ? field(5, endOfInput) : std::nullopt;
    if (!isNumber(*id) || !verb || !count || !isNumber(*count))
        return Status::Malformed;
    const size_t paths = std::stoul(*count);
    if (paths > maxPaths)
        return Status::Malformed;
    request.id = *id;
    request.verb = *verb;
    request.paths.clear();
    for (size_t i = 0; i < paths; ++i) {
        std::optional<std::string> path = field(PATH_MAX, endOfInput);
        if (!path)
            return Status::Malformed;
        request.paths.push_back(std::move(*path));
    }
    return Status::Request;
}
