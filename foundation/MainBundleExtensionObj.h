#pragma once

#include <QString>

#include <optional>

class MainBundleExtensionObj {
public:
    // The main bundle's name without its edition word.
    static std::optional<QString> appNameWithRemovedProSuffix();
};
