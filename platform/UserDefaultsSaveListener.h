#pragma once

#include <QString>

namespace platform {

// Told when a settings store cannot write its file: the first failure of the run only, on
// the main queue. The values stay in memory and later writes are still tried.
class UserDefaultsSaveListener {
public:
    virtual ~UserDefaultsSaveListener() = default;
    virtual void userDefaultsCannotSave(const QString& filePath, const QString& reason) = 0;
};

} // namespace platform
