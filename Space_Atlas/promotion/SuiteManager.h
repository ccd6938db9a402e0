#pragma once

// Whether the application runs as part of the maker's cleaner suite. This build is
// never shipped inside the suite.
class SuiteManager {
public:
    static bool isTidySuite() { return false; }
};
