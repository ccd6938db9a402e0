#pragma once

#include <QString>

#include <functional>
#include <memory>

class BashScript;

// Asks the script for its text asynchronously, on the background queue when the script
// allows it, else on the main queue, and hands the text over on that same queue.
void buildBashScriptText(
    std::shared_ptr<const BashScript> script, std::function<void(const QString&)> handler);
