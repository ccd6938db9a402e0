#pragma once

// Opens the host's tool for a category, or offers to get it.
class DiskUsageAppsLauncher {
public:
    virtual ~DiskUsageAppsLauncher() = default;
    virtual void launchApp(int category) = 0;
    virtual bool ifAppExistForType(int category) = 0;
};
