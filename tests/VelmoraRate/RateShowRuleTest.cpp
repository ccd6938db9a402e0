/*
 * Checks how a rule script decides whether the page is shown, first in JSHandler alone and then
 * through RateShowRule. The handler runs the script, calls its shouldDisplay with the logs and the
 * time, and reads the answer by JavaScript truth; errors and overruns count as no. RateShowRule
 * adds the steps before that: it reads the file, decodes it and gathers the logs from the manager.
 * A failure in one of these steps also ends in no.
 */
#include "RateLogsTestSupport.h"

#include "VelmoraRate/JSHandler.h"
#include "VelmoraRate/RateDataDecompressor.h"
#include "VelmoraRate/RateShowRule.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The rule engine is tested with plain rule text behind a decoder of the test's own:
// its encoded form is the plain text behind a marker.
struct MarkedDecompressor : RateDataDecompressor {
    static QByteArray encode(const QByteArray& plain) { return "RULE1:" + plain; }
    std::optional<QByteArray> decompress(const QByteArray& data) const override
    {
        // Without the marker there is no result, which lets a case present a file that cannot be
        // decoded.
        if (!data.startsWith("RULE1:"))
            return std::nullopt;
        return data.mid(6);
    }
};

// The name is the same on each call, so every case replaces the rule of the one before.
QString writeRule(const QString& folder, const QByteArray& bytes)
{
    const QString path = folder + "/rate.cer";
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

} // namespace

TEST(JSHandlerTest, AnswersByJavaScriptTruthAndFailuresAreNo)
{
    struct Case {
        const char* script;
        bool show;
    };
    // The string 'no' is truthy because it is not empty, while a returned Error counts as a
    // failure although objects are truthy. A throw at the top level matters only if it comes
    // before the assignment: then shouldDisplay is still undefined, but a function assigned before
    // the throw is called and may say yes. The last case makes sure that require and qsTr are not
    // offered to rules.
    const Case table[] = {
        { "function shouldDisplay(logs, now) { return true; }", true },
        { "function shouldDisplay() { return 1; }", true },
        { "function shouldDisplay() { return 'no'; }", true },
        { "function shouldDisplay() { return {}; }", true },
        { "function shouldDisplay() { return 0; }", false },
        { "function shouldDisplay() { return ''; }", false },
        { "function shouldDisplay() { return null; }", false },
        { "function shouldDisplay() { }", false },
        { "function shouldDisplay() { throw new Error('x'); }", false },
        { "function shouldDisplay() { return new Error('x'); }", false },
        { "var shouldDisplay = 5;", false },
        { "function other() { return true; }", false },
        { "throw 1; function later() { return true; } var shouldDisplay = later;", false },
        { "var shouldDisplay = function() { return true; }; throw 1;", true },
        { "this is not JavaScript", false },
        { "function shouldDisplay() { return typeof require === 'undefined' && typeof qsTr === 'undefined'; "
          "}",
            true },
    };
    const JSHandler handler;
    for (const Case& c : table)
        EXPECT_EQ(handler.shouldDisplay(c.script, { QVariantMap(), 1.0 }), c.show) << c.script;
    // The script is 41 characters long and the length of 42 takes in the byte 0xff, which cannot
    // occur in UTF-8. The rule would otherwise say yes, so the bad byte alone causes the refusal.
    EXPECT_FALSE(handler.shouldDisplay(QByteArray("function shouldDisplay() { return true; }\xff", 42), {}));
    EXPECT_EQ(JSHandler::defaultDeadline, std::chrono::milliseconds(2000));
}

TEST(JSHandlerTest, AnEndlessRuleIsInterruptedAtTheDeadline)
{
    const JSHandler handler(std::chrono::milliseconds(200));
    // The loops sit in the function, at the top level where the script is still loading, and ahead
    // of a return that is never reached, so the deadline has to cover loading as well as the call.
    for (const char* script : { "function shouldDisplay() { for (;;) {} }", "for (;;) {}",
             "function shouldDisplay() { while (true) {} return true; }" }) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(handler.shouldDisplay(script, {})) << script;
        // The bound is far above the 200 ms deadline, so a slow machine does not fail the test but
        // a missing interruption does.
        EXPECT_LT(timer.elapsed(), 10000) << script;
    }
    // A rule that finishes in time is not interrupted afterwards.
    EXPECT_TRUE(handler.shouldDisplay("function shouldDisplay() { return true; }", {}));
}

TEST(RateShowRuleTest, TheRuleSeesTheLogsAndTheTime)
{
    RateLogsFixture f;
    auto manager = f.manager();
    manager->addRemoveAction(true, false, true);
    const MarkedDecompressor codec;
    // Every condition must hold for a yes. Empty values must be undefined in the script, not null,
    // as for timesSinceLastFail and the first launch. An empty log still has its limit and an
    // array of actions, and the rate logs are an empty object because no key was used.
    const QByteArray rule = R"(
        function shouldDisplay(logs, now) {
            var r = logs.remove, l = logs.launch;
            return Object.keys(logs).sort().join() === "launch,rate,recovery,remove"
                && r.count === 1 && r.actions.length === 1 && r.first.success === true
                && r.first.version === "245" && r.actions[0].timeStamp === 1000
                && r.successCount === 1 && r.timesSinceLastFail === undefined
                && l.count === 0 && l.limit === 100 && Array.isArray(l.actions) && l.actions.length === 0
                && l.first === undefined && Object.keys(logs.rate).length === 0
                && now === 1234.5;
        })";
    // Moved after the removal, so that the record's 1000 and the rule's now can be told apart.
    f.clock->now = 1234.5;
    const QString path = writeRule(f.folder.path(), MarkedDecompressor::encode(rule));
    EXPECT_TRUE(RateShowRule::evaluate(path, codec, *manager, JSHandler(), *f.clock));
}

TEST(RateShowRuleTest, EncodedRulesAndWhatStopsThem)
{
    RateLogsFixture f;
    auto manager = f.manager();
    const MarkedDecompressor codec;
    // Keeps the endless case short; the default deadline would hold it for two seconds.
    const JSHandler handler(std::chrono::milliseconds(300));
    struct Case {
        const char* what;
        QByteArray file;
        bool show;
    };
    // The "not encoded" rule would say yes if it ran, so its no shows that undecoded text is never
    // executed as it stands.
    const Case table[] = {
        { "true", MarkedDecompressor::encode("function shouldDisplay() { return true; }"), true },
        { "zero", MarkedDecompressor::encode("function shouldDisplay() { return 0; }"), false },
        { "throw", MarkedDecompressor::encode("function shouldDisplay() { throw 'no'; }"), false },
        { "endless", MarkedDecompressor::encode("function shouldDisplay() { for (;;) {} }"), false },
        { "no function", MarkedDecompressor::encode("var x = 1;"), false },
        { "not encoded", "function shouldDisplay() { return true; }", false },
    };
    for (const Case& c : table)
        EXPECT_EQ(
            RateShowRule::evaluate(writeRule(f.folder.path(), c.file), codec, *manager, handler, *f.clock),
            c.show)
            << c.what;
    // A file that is not there also gives a plain no.
    EXPECT_FALSE(
        RateShowRule::evaluate(f.folder.filePath("missing.cer"), codec, *manager, handler, *f.clock));
}
