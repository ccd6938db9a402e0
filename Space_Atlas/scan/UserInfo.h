#pragma once

#include <QString>

#include <optional>

// The current user as the user database knows them.
struct UserInfo {
    std::optional<unsigned> userID; // none when the database has no entry
    QString homePath;

    // The home folder from the user database for the current user id; without an entry,
    // $HOME, else "/home/" with the login name.
    static UserInfo current();
};
