/*
 * Joins the texts of several scripts in the order they were appended, numbering their headers from
 * 1. buildScript() fetches one part at a time: a part bound to the main queue is built by a direct
 * call when this already is the main thread, and any other goes through buildBashScriptText()
 * while the calling thread waits on a future.
 */
#include "Space_Atlas/tasks/CompoundBashScript.h"

#include "Space_Atlas/tasks/BuildBashScriptText.h"
#include "platform/MainQueue.h"

#include <QThreadPool>

#include <algorithm>
#include <future>

namespace {

// The part's text, built the way a task builds it.
QString compoundBashScriptPartText(const std::shared_ptr<const BashScript>& script)
{
    if (!script->allowBackgroundBuild() && platform::MainQueue::isMainThread())
        return script->buildScript();
    // Shared, because std::function needs a copyable callable and a promise can only be moved.
    auto promise = std::make_shared<std::promise<QString>>();
    std::future<QString> text = promise->get_future();
    buildBashScriptText(script, [promise](const QString& built) { promise->set_value(built); });
    // A pool thread that waits lets the pool start another, so parts built on the pool always run.
    QThreadPool::globalInstance()->releaseThread();
    const QString built = text.get();
    // Takes back the slot given up before the wait, so the pool's thread count balances again.
    QThreadPool::globalInstance()->reserveThread();
    return built;
}

} // namespace

void CompoundBashScript::append(std::shared_ptr<const BashScript> script)
{
    // Must come before the move below, which leaves `script` null.
    m_requireAdminPrivileges = m_requireAdminPrivileges || script->requireAdminPrivileges();
    m_scripts.append(std::move(script));
}

void CompoundBashScript::removeAll()
{
    m_scripts.clear();
    m_requireAdminPrivileges = false;
}

QString CompoundBashScript::buildScript() const
{
    QString text;
    int counter = 1;
    for (const std::shared_ptr<const BashScript>& script : m_scripts) {
        const QString part = compoundBashScriptPartText(script);
        text += QStringLiteral("# script %1 \n").arg(counter++) + part + u'\n';
    }
    return text;
}

bool CompoundBashScript::runsOnThisSystem() const
{
    // True for an empty list as well.
    return std::all_of(m_scripts.begin(), m_scripts.end(),
        [](const std::shared_ptr<const BashScript>& script) { return script->runsOnThisSystem(); });
}
