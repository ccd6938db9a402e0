#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>
#include <optional>

class SharedServices;
class StartScanningInLaunchedAppManager;

// What the program's arguments ask for. Three forms are recognised: "selectSegment:<command>",
// "pathToScan:<folder>" and "launcher::<source>"; a later argument of one form replaces an
// earlier one. Other arguments that are not options are paths opened on the application.
// Arguments are the bytes the system hands over: a folder whose name is not UTF-8 is found
// as it is named.
struct LaunchArguments {
    static inline const QByteArray kSelectSegmentPrefix = QByteArrayLiteral("selectSegment:");
    static inline const QByteArray kPathToScanPrefix = QByteArrayLiteral("pathToScan:");
    static inline const QByteArray kLauncherPrefix = QByteArrayLiteral("launcher::");
    // The maker's cleaner suite, the one launcher the analytics record.
    static inline const QByteArray kSuiteBundleIdentifier = QByteArrayLiteral("com.velmora.Quenby-PRO-SIII");

    std::optional<QString> selectSegmentCommand;
    // Canonical; a path that is not an existing folder is ignored.
    std::optional<QByteArray> pathToScan;
    bool launchedFromSuite = false;
    // As given, in order; checked when they are opened.
    QByteArrayList openedPaths;

    // `arguments` holds the program path first, as the system hands it.
    static LaunchArguments read(const QByteArrayList& arguments);
    // Hands the segment command and the scan path to the scan-request manager and tells the
    // analytics of a start by the maker's suite (which creates the shared services).
    void apply(StartScanningInLaunchedAppManager& scanRequests,
        const std::function<SharedServices&()>& services) const;
    // The C strings, as bytes.
    static QByteArrayList arguments(int argc, char** argv);
};
