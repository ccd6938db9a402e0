/*
 * Turns the program's arguments into a set of requests and then passes them on. Reading sorts each
 * argument by its prefix and collects the rest as opened paths; applying forwards what was found,
 * leaving the opened paths to the caller.
 */
#include "Space_Atlas/app/LaunchArguments.h"

#include "Space_Atlas/app/CanonicalFolder.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"


LaunchArguments LaunchArguments::read(const QByteArrayList& arguments)
{
    LaunchArguments result;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QByteArray& argument = arguments[index];
        // Each prefix is removed once, at the start: a path may contain the same text.
        if (argument.startsWith(kSelectSegmentPrefix)) {
            // For example, "selectSegment:abc" yields the command "abc"; a later one overwrites
            // it.
            result.selectSegmentCommand = QString::fromUtf8(argument.mid(kSelectSegmentPrefix.size()));
        } else if (argument.startsWith(kPathToScanPrefix)) {
            // A path that gives no folder leaves an earlier valid one in place.
            if (auto folder = CanonicalFolder::fromPath(argument.mid(kPathToScanPrefix.size())))
                result.pathToScan = std::move(folder);
        } else if (argument.startsWith(kLauncherPrefix)) {
            if (argument.contains(kSuiteBundleIdentifier))
                result.launchedFromSuite = true;
        } else if (index > 0 && !argument.isEmpty() && !argument.startsWith('-')) {
            result.openedPaths.append(argument);
        }
    }
    return result;
}

void LaunchArguments::apply(
    StartScanningInLaunchedAppManager& scanRequests, const std::function<SharedServices&()>& services) const
{
    if (selectSegmentCommand)
        scanRequests.setSelectExternalSegmentCommand(*selectSegmentCommand);
    if (pathToScan)
        scanRequests.setStartScanPath(*pathToScan);
    // The services are asked for only in this case, so other starts do not create them here.
    if (launchedFromSuite)
        services().analyticsService().onLaunchedFromQBP2WithService(1);
}

QByteArrayList LaunchArguments::arguments(int argc, char** argv)
{
    QByteArrayList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QByteArray(argv[index]));
    return arguments;
}
