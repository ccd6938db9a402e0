#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

// Reads one address of the maker's promotion server. Answers on the main thread with the
// bytes, or none for a refused address (anything but https), an error or an answer over the
// implementation's size cap. The answer may come before fetch returns.
class PromoDownloader {
public:
    virtual ~PromoDownloader() = default;
    virtual void fetch(const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) = 0;
};
