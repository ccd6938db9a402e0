#pragma once

// The maker's crash reporter, started once at launch. This build reports nothing.
class VelmoraFallManager {
public:
    static void start() { }
};
