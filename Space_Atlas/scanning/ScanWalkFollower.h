#pragma once

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <optional>

class FolderSystemItem;
class RateDialogDefaults;
class ScanAccessQuestions;
class ScanFolderLists;
class ScanProgressDisplay;
class ScanRowDisplay;
class Scheduler;
struct ScanSharedState;
struct WalkReport;

// Follows the current walk from its start to its end: the progress steps grow the diagram
// and refresh the header (at most every 200 ms), and the end of the walk, finished or
// cancelled, stops the display, marks the row, asks the access questions, shows the result
// and plays the finish sound. A late report of a replaced walk changes nothing.
class ScanWalkFollower : public QObject {
public:
    static constexpr int firstProgressDelayMilliseconds = 20;
    static constexpr int headerRefreshMilliseconds = 200;
    static inline const QString finishSoundName = QStringLiteral("Submarine");

    // Follows the walks of `state`'s model; shows them with `display` and `rows`, asks
    // `questions` at their end and saves `folders`; the delayed steps run on `scheduler`; the
    // finish sound plays as `settings` say.
    ScanWalkFollower(const ScanSharedState& state, ScanProgressDisplay& display, ScanRowDisplay& rows,
        ScanAccessQuestions& questions, ScanFolderLists& folders, Scheduler& scheduler,
        RateDialogDefaults& settings);
    ScanWalkFollower(const ScanWalkFollower&) = delete;
    ScanWalkFollower& operator=(const ScanWalkFollower&) = delete;

    // A walk of `path` is about to start: the display starts and the size to expect is
    // known (a folder keeps the occupied size of the last volume scanned, 0 before any).
    void prepare(const QByteArray& path);
    std::int64_t nvoloc() const { return m_volumeOccupied; }
    // The walk has started with `root`; it replaces a walk whose end never came.
    void started(std::uint64_t walk, std::shared_ptr<FolderSystemItem> root);
    // The root of a stopped walk whose end never came, or none.
    std::shared_ptr<FolderSystemItem> unendedWalkRoot() const { return m_unendedWalk ? m_walkRoot : nullptr; }

    // The model's walk events.
    void updateProgress(const WalkReport& report);
    void walkfinished(const WalkReport& report);
    void walkcanceled(const WalkReport& report);

private:
    bool isCurrentWalk(std::uint64_t walk) const;
    void updateProgressDelay(std::uint64_t walk);
    void refreshHeaderIfDue(const std::shared_ptr<FolderSystemItem>& root);
    void cancelProgressRefreshes() { ++m_progressGeneration; }
    void walkEnd(bool finished, std::uint64_t walk);

    const ScanSharedState& m_state;
    ScanProgressDisplay& m_display;
    ScanRowDisplay& m_rows;
    ScanAccessQuestions& m_questions;
    ScanFolderLists& m_folders;
    Scheduler& m_scheduler;
    RateDialogDefaults& m_settings;
    std::int64_t m_volumeOccupied = 0;
    // The walk whose end has not been handled yet.
    std::optional<std::uint64_t> m_unendedWalk;
    std::shared_ptr<FolderSystemItem> m_walkRoot;
    std::uint64_t m_progressGeneration = 0;
    std::optional<qint64> m_lastGeneralInfoUpdateDate;
};
