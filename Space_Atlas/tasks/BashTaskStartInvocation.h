#pragma once

#include "Space_Atlas/tasks/BashTaskExecutionResult.h"
#include "Space_Atlas/tasks/ScriptExecutionParameters.h"

#include <functional>
#include <memory>
#include <optional>

class BashScript;

// A request handed to a start behaviour. It reports through `resultHandler` first (at most
// once), then calls `executionCompletion` once the script has ended.
struct BashTaskStartInvocation {
    explicit BashTaskStartInvocation(ScriptExecutionParameters parameters)
        : parameters(std::move(parameters))
    {
    }

    ScriptExecutionParameters parameters;
    // Seconds; honoured by the start that runs the script as a child process.
    std::optional<double> timeout;
    // The script whose text was written to parameters.scriptPath: an elevator runs only the
    // requests it can express without shell text, and tells them apart by their scripts.
    std::shared_ptr<const BashScript> script;
    std::function<void(const BashTaskExecutionResult&)> resultHandler;
    std::function<void()> executionCompletion;

    // Reports `result`, then the end of the execution; for starts that end at once.
    void finish(const BashTaskExecutionResult& result) const
    {
        if (resultHandler)
            resultHandler(result);
        if (executionCompletion)
            executionCompletion();
    }
};
