#pragma once

#include "Space_Atlas/tasks/RootHelperRequest.h"

#include <QByteArray>

#include <optional>

// The root helper's wire format: NUL-terminated fields. A request is its id, its verb, the
// number of paths and the paths; an answer is the id, the number of results and one errno per
// path.
class RootHelperProtocol {
public:
    static QByteArray encodeRequest(quint64 id, const RootHelperRequest& request);

    struct Answer {
        quint64 id = 0;
        QList<int> errors;
    };
    // Takes one whole answer from the front of `buffer`; nothing while it is incomplete. A
    // malformed answer sets `malformed`.
    static std::optional<Answer> takeAnswer(QByteArray& buffer, bool& malformed);
};
