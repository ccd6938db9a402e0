/*
 * Builds the script's text on the thread pool or the main queue and calls the handler on that same
 * thread.
 */
#include "Space_Atlas/tasks/BuildBashScriptText.h"

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTaskQueues.h"
#include "platform/MainQueue.h"

void buildBashScriptText(
    std::shared_ptr<const BashScript> script, std::function<void(const QString&)> handler)
{
    // Read before the lambda takes over the script, since the moved-from pointer is null.
    const bool background = script->allowBackgroundBuild();
    auto build
        = [script = std::move(script), handler = std::move(handler)] { handler(script->buildScript()); };
    if (background)
        BashTaskQueues::background(std::move(build));
    else
        platform::MainQueue::async(std::move(build));
}
