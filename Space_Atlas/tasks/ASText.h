#pragma once

#include <QString>

#include <optional>

// Fixed AppleScript fragments are kept in the program as standard Base64 of their UTF-8 text
// and decoded each time a script is built.
class ASText {
public:
    ASText() = delete;

    // Standard Base64 of the UTF-8 bytes, without line breaks.
    static QString encode(const QString& plain);
    // The decoded text; none when a character lies outside the Base64 alphabet or the bytes
    // are not UTF-8. Given the plain text too, checks that it matches: on a mismatch it prints
    // the plain text's encoding as one line to the standard output and answers the plain text.
    static std::optional<QString> decode(const QString& base64, const std::optional<QString>& plain = {});
};
