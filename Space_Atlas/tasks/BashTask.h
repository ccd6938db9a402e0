#pragma once

#include "Space_Atlas/tasks/BashTaskExecutionResult.h"
#include "Space_Atlas/tasks/BashTaskStartBehaviour.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class BashScript;
class BashTaskListener;
struct BashTaskFactory;

// One run of a script: builds its text, writes it as "script.sh" into a private folder of its
// own (mode 0700), hands the path to its start behaviour, delivers one result to the caller's
// completion on the main thread and removes its folder once the script has ended.
class BashTask : public std::enable_shared_from_this<BashTask> {
    struct Made { };

public:
    static std::shared_ptr<BashTask> make(
        const BashTaskFactory& factory, std::unique_ptr<BashTaskStartBehaviour> behaviour);
    BashTask(Made, const BashTaskFactory& factory, std::unique_ptr<BashTaskStartBehaviour> behaviour);

    static constexpr const char* scriptFileName = "script.sh";
    static constexpr const char* outputFileName = "output.txt";

    // Starts the task once; a second call does nothing. On any thread.
    void startWithListener(const std::shared_ptr<BashTaskListener>& listener);

    bool isStarted() const { return m_isStarted.load(); }
    const std::shared_ptr<const BashScript>& script() const { return m_script; }
    std::optional<double> timeout() const { return m_timeout; }
    // The task's folder once it has been made; empty before.
    QString shellScriptFolderURL() const;
    const BashTaskStartBehaviour& behaviour() const { return *m_behaviour; }

private:
    void writeScriptAndLaunch(const QString& text);
    void launchScriptAtPath(const QString& scriptPath);
    void handleResult(const BashTaskExecutionResult& result);
    void finishExecution();

    std::weak_ptr<BashTaskListener> m_listener;
    std::atomic<bool> m_isStarted = false;
    const std::shared_ptr<const BashScript> m_script;
    // Main thread only.
    std::function<void(const BashTaskExecutionResult&)> m_completion;
    mutable std::mutex m_folderLock;
    QString m_folder;
    const std::optional<double> m_timeout;
    const std::unique_ptr<BashTaskStartBehaviour> m_behaviour;
};
