#include "VelmoraRate/JSHandler.h"

#include <QJSEngine>
#include <QJSValue>
#include <QStringDecoder>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Interrupts the engine when the deadline passes before it is dismissed.
class JSHandlerWatchdog {
public:
    JSHandlerWatchdog(QJSEngine& engine, std::chrono::milliseconds deadline)
        : m_thread([this, &engine, deadline] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, deadline, [this] { return m_dismissed; })) {
                m_fired = true;
                engine.setInterrupted(true);
            }
        })
    {
    }
    ~JSHandlerWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_dismissed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    bool fired()
    {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_dismissed = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace

bool JSHandler::shouldDisplay(const QByteArray& script, const QVariantList& arguments) const
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(script);
    if (decoder.hasError())
        return false;

    QJSEngine engine;
    JSHandlerWatchdog watchdog(engine, m_deadline);
    // What the script leaves before a thrown error still counts.
    engine.evaluate(text);
    engine.catchError();
    if (watchdog.fired())
        return false;
    const QJSValue function = engine.globalObject().property(QStringLiteral("shouldDisplay"));
    if (!function.isCallable())
        return false;
    QJSValue list = engine.newArray(quint32(arguments.size()));
    for (int index = 0; index < arguments.size(); ++index)
        list.setProperty(quint32(index), engine.toScriptValue(arguments[index]));
    // A thrown value of any kind, not only an error object, must read as no: the call runs
    // inside a catch that reports whether it returned.
    const QJSValue guard = engine.evaluate(
        QStringLiteral("(function (f, a) { try { return { returned: true, value: f.apply(null, a) }; }"
                       " catch (e) { return { returned: false }; } })"));
    if (watchdog.fired() || !guard.isCallable())
        return false;
    const QJSValue outcome = guard.call({ function, list });
    if (watchdog.fired() || engine.hasError() || outcome.isError()
        || !outcome.property(QStringLiteral("returned")).toBool())
        return false;
    const QJSValue result = outcome.property(QStringLiteral("value"));
    // An error value is an object, so it would read as true.
    if (result.isError())
        return false;
    return result.toBool();
}
