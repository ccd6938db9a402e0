#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SharedServices;
class StartScanningInLaunchedAppManager;

// What the program's arguments ask for. Three forms are recognised: "selectSegment:<command>",
// "pathToScan:<folder>" and "launcher::<source>"; a later argument of one form replaces an
// earlier one. Other arguments that are not options are paths opened on the application.
struct LaunchArguments {
    static inline const QString kSelectSegmentPrefix = QStringLiteral("selectSegment:");
    static inline const QString kPathToScanPrefix = QStringLiteral("pathToScan:");
    static inline const QString kLauncherPrefix = QStringLiteral("launcher::");
    // The maker's cleaner suite, the one launcher the analytics record.
    static inline const QString kSuiteBundleIdentifier = QStringLiteral("com.velmora.Quenby-PRO-SIII");

    std::optional<QString> selectSegmentCommand;
    // Canonical; a path that is not an existing folder is ignored.
    std::optional<QString> pathToScan;
    bool launchedFromSuite = false;
    // As given, in order; checked when they are opened.
    QStringList openedPaths;

    // `arguments` holds the program path first, as the system hands it.
    static LaunchArguments read(const QStringList& arguments);
    // Hands the segment command and the scan path to the scan-request manager and tells the
    // analytics of a start by the maker's suite (which creates the shared services).
    void apply(StartScanningInLaunchedAppManager& scanRequests,
        const std::function<SharedServices&()>& services) const;
    // The C strings, decoded as the system's file names are.
    static QStringList decode(int argc, char** argv);
};
