/*
 * Writes requests as bytes and reads answers from a buffer that may hold part of one answer or
 * several. NUL can end a field because a path cannot contain it.
 */
#include "Space_Atlas/tasks/RootHelperProtocol.h"

QByteArray RootHelperProtocol::encodeRequest(quint64 id, const RootHelperRequest& request)
{
    // Request 7 to delete "/a" becomes the fields 7, delete, 1 and /a, each followed by a NUL.
    QByteArray bytes = QByteArray::number(id) + '\0' + request.verb.toUtf8() + '\0'
        + QByteArray::number(request.paths.size()) + '\0';
    for (const QByteArray& path : request.paths)
        bytes += path + '\0';
    return bytes;
}

std::optional<RootHelperProtocol::Answer> RootHelperProtocol::takeAnswer(QByteArray& buffer, bool& malformed)
{
    malformed = false;
    qsizetype at = 0;
    const auto nextNumber = [&](qint64& value) {
        const qsizetype end = buffer.indexOf('\0', at);
        if (end < 0)
            return false;
        bool ok = false;
        value = buffer.mid(at, end - at).toLongLong(&ok);
        malformed = malformed || !ok;
        at = end + 1;
        return true;
    };
    qint64 id = 0;
    qint64 count = 0;
    if (!nextNumber(id) || !nextNumber(count) || malformed)
        return std::nullopt;
    if (id < 0 || count < 0) {
        malformed = true;
        return std::nullopt;
    }
    Answer answer;
    answer.id = quint64(id);
    for (qint64 i = 0; i < count; ++i) {
        qint64 error = 0;
        if (!nextNumber(error) || malformed)
            return std::nullopt;
        answer.errors.append(int(error));
    }
    // Bytes leave the buffer only here, so an incomplete answer is read again from its start next
    // time. The fields 7, 2, 0, 13 give id 7 with errors 0 and 13.
    buffer.remove(0, at);
    return answer;
}
