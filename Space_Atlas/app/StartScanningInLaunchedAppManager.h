#pragma once

#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/RequestCoalescer.h"
#include "Space_Atlas/app/ScanOptions.h"
#include "foundation/Scheduler.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// This application's end of the scan requests between the maker's programs: it keeps the
// scan path and list segment given at launch, announces the launch, waits a while for a
// request to scan, and takes scan and segment commands at any time. It never scans by
// itself: it hands option dictionaries to the two blocks that the application delegate
// installs. Everything runs on the main thread.
//
// What arrives from other programs is checked before it is passed on: the values must be
// text (a path may also come as bytes, under its own key, for a name that is not UTF-8), a
// path must name an existing folder (it is passed on in canonical form), and scan requests
// are let through at most once per interval, so a flood cannot restart scans endlessly.
class StartScanningInLaunchedAppManager {
public:
    using ScanBlock = std::function<void(const ScanOptions&)>;
    using SegmentBlock = std::function<void(const QString& command)>;

    static inline const QString kLaunchedAppDidFinishLaunching
        = QStringLiteral("com.velmora.LaunchedAppDidFinishLaunching");
    static inline const QString kLaunchedAppAskToStartScanning
        = QStringLiteral("com.velmora.LaunchedAppAskToStartScanning");
    static inline const QString kScanPathCommand
        = QStringLiteral("ScanPathCommandFromExternalAppNotificationName");
    static inline const QString kSegmentSelectionCommand
        = QStringLiteral("SegmentSelectionCommandFromExternalAppNotificationName");
    static inline const QString kPathToScanKey = QStringLiteral("pathToScan");
    // The same path as bytes; preferred to the text when both are given.
    static inline const QString kPathToScanBytesKey = QStringLiteral("pathToScanBytes");
    static inline const QString kHomeKey = QStringLiteral("home");
    static inline const QString kSoftRescanKey = QStringLiteral("softRescan");
    static inline const QString kSelectSegmentKey = QStringLiteral("selectSegment");

    // This application's type in the identifier table.
    static constexpr int kSpaceAtlasType = 3;
    static constexpr int kWaitingWindowMilliseconds = 5000;
    static constexpr int kMinimumScanRequestIntervalMilliseconds = 2000;

    // On the session bus and the main queue; lives for the whole run.
    static StartScanningInLaunchedAppManager& shared();

    // Registers for the two commands at once.
    StartScanningInLaunchedAppManager(DistributedNotificationCenter& center, Scheduler& scheduler);
    ~StartScanningInLaunchedAppManager();
    StartScanningInLaunchedAppManager(const StartScanningInLaunchedAppManager&) = delete;
    StartScanningInLaunchedAppManager& operator=(const StartScanningInLaunchedAppManager&) = delete;

    void setStartScaningBlock(ScanBlock block) { m_startScanningBlock = std::move(block); }
    void setSelectSegmentBlock(SegmentBlock block) { m_selectSegmentBlock = std::move(block); }

    // The file system's bytes.
    void setStartScanPath(const QByteArray& path) { m_pathToScan = path; }
    void setSelectExternalSegmentCommand(const QString& command) { m_selectSegmentCommand = command; }
    const std::optional<QByteArray>& pathToScan() const { return m_pathToScan; }
    const std::optional<QString>& selectSegmentCommand() const { return m_selectSegmentCommand; }
    int launchedAppType() const { return m_launchedAppType; }

    // The identifier of a type of the table (1 to 4), else none.
    static std::optional<QString> startScanningIdentifierWithType(int type);

    // Hands on the launch path, or announces the launch and waits for a request.
    void appWithTypeDidFinishLaunching(int type);
    void subscribeToStartScanningForDuration(int milliseconds);

    // The launcher's side: waits for the launched program's announcement and answers it.
    void prepareToAppLaunchingWithType(int type);
    void subscribeToLaunchedAppDidFinishLaunchingForDuration(int milliseconds, const QString& identifier);

    // The scan options a request's dictionary asks for: "pathToScan", when present, must be
    // text and "pathToScanBytes" bytes; unless "home" is present, the path must name an
    // existing folder (it is then made canonical). None when the request is not fit.
    static std::optional<ScanOptions> checkedScanOptions(const QVariantMap& options);
    // The path a request names, as bytes: none when there is none, or of the wrong type.
    static std::optional<QByteArray> requestedPath(const QVariantMap& options, bool* wrongType = nullptr);

private:
    void startScanningNotificationHandler(const DistributedNotification& notification);
    void scanPathCommandFromExternalAppEvent(const DistributedNotification& notification);
    void segmentSelectionCommandFromExternalAppEvent(const DistributedNotification& notification);
    void launchedAppDidFinishLaunchingEvent(
        DistributedNotificationCenter::Token token, const DistributedNotification& notification);
    void startScanning(const ScanOptions& options);
    void removeObserverLater(int milliseconds, DistributedNotificationCenter::Token token);

    DistributedNotificationCenter& m_center;
    Scheduler& m_scheduler;
    RequestCoalescer m_scanRequests;
    int m_launchedAppType = 0;
    ScanBlock m_startScanningBlock;
    SegmentBlock m_selectSegmentBlock;
    std::optional<QByteArray> m_pathToScan;
    std::optional<QString> m_selectSegmentCommand;
    DistributedNotificationCenter::Token m_scanPathToken = 0;
    DistributedNotificationCenter::Token m_segmentToken = 0;
    std::optional<DistributedNotificationCenter::Token> m_startScanningToken;
    std::shared_ptr<StartScanningInLaunchedAppManager*> m_self;
};
