#pragma once

#include <string>
#include <vector>

// The places whose removal or move would break the system or a user's account, kept in one
// table so that the collection (which will not let them be ticked) and the root helper (which
// refuses them) answer alike. Plain C++ without Qt: the root helper links it too.
//
// Two kinds of place: protected places themselves (the top-level folders of the root file
// system, a few folders of /usr and /var, every mount point with its lost+found and trash
// folders, each home folder and the folders of a home that the desktop and the user's programs
// rely on), and protected trees, whose contents belong to the system or to another account and
// which the root helper never acts inside.
class ProtectedPlaces {
public:
    // What the places are built from; the caller reads them from the machine.
    struct Sources {
        std::string rootListingPath = "/"; // listed for its lib* folders
        std::vector<std::string> mountPoints; // every mount point of the mount table
        std::vector<std::string> homeFolders; // the home folders of the machine's users
        std::string currentHome; // whose user-dirs file names the localized folders
        std::string userDirsFile; // $XDG_CONFIG_HOME/user-dirs.dirs of the current user
        unsigned userID = 0; // for the ".Trash-<uid>" folder of each mount
    };

    ProtectedPlaces() = delete;

    // Every protected place as an absolute path, exactly as the collection compares them (no
    // link resolving, no trailing slash), in no particular order and possibly repeated.
    static std::vector<std::string> places(const Sources& sources);

    // The folders whose contents belong to the system: the system's own trees, root's home, logs,
    // mail and spools, backups and the display servers' sockets. Each is a protected place too.
    static const std::vector<std::string>& systemTrees();

    // `folder` joined with `name` by one "/".
    static std::string joined(const std::string& folder, const std::string& name);
};
