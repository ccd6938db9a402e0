/*
 * Builds errors under one fixed domain, so a caller gives just the code and, when it has them, a
 * description and help address.
 */
#pragma once

#include "Space_Atlas/operations/OperationError.h"

// The application's own errors, in the domain "com.velmora".
class VLError {
public:
    VLError() = delete;

    static QString domain() { return QStringLiteral("com.velmora"); }
    static OperationError error(
        int code, std::optional<QString> description = {}, std::optional<QUrl> helpUrl = {})
    {
        return OperationError(domain(), code, std::move(description), std::move(helpUrl));
    }
};
