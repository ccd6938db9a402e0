/*
 * Searches once and hands back group 1.
 */
#include "foundation/RegexCapture.h"

std::optional<QString> firstCaptureGroup(const QString& text, const QRegularExpression& regex)
{
    if (!regex.isValid() || regex.captureCount() < 1)
        return std::nullopt;
    const QRegularExpressionMatch match = regex.match(text);
    // The start is -1 for a group that took no part, unlike one that matched empty text.
    if (!match.hasMatch() || match.capturedStart(1) < 0)
        return std::nullopt;
    return match.captured(1);
}
