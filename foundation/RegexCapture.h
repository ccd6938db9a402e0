#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

// The text of capture group 1 in the first match over the whole text; nothing when there
// is no match, the group took no part in it, or the expression has no such group.
std::optional<QString> firstCaptureGroup(const QString& text, const QRegularExpression& regex);
