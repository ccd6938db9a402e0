#pragma once

#include <QString>

#include <optional>

// How the application was started; no value when the way of starting was not reported.
enum class LaunchOption {
    qb = 0, // by the maker's cleaner suite
    open = 1, // an ordinary start
    lz = 2, // by the maker's uninstaller
    notify = 3, // from a notification
    helper = 4, // by a companion program of the maker
};

// The text the analytics events carry for a way of starting; "NA" when none was reported.
QString launcherText(std::optional<LaunchOption> option);
