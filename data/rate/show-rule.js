// The application's own rule for offering the rate page after a removal. The program calls
// shouldDisplay(logs, now) with its usage logs and the time in seconds since 1970, and shows
// the page only on a true answer. It asks little of the user:
// - never before the third successful removal;
// - never within 7 days of the first start;
// - at most once per version of the program (the version of the removal just reported);
// the program itself never shows the page while a sheet is open.
//
// A removal through the review sheet is reported twice, by the command and by the sheet,
// within a moment; a quick removal once. So successful reports that follow one another within
// `sameRun` seconds count as one removal, and a history longer than the log keeps counts at
// least half its successful reports.
var sameRun = 10;

function successfulRemovals(remove) {
    var removals = remove.actions || [];
    var runs = 0;
    var lastSuccess = null;
    for (var i = 0; i < removals.length; ++i) {
        if (removals[i].success !== true)
            continue;
        var time = removals[i].timeStamp;
        if (lastSuccess === null || !(time - lastSuccess <= sameRun))
            ++runs;
        lastSuccess = time;
    }
    if ((remove.count || 0) > removals.length)
        runs = Math.max(runs, Math.ceil((remove.successCount || 0) / 2));
    return runs;
}

function shouldDisplay(logs, now) {
    var week = 7 * 24 * 60 * 60;
    var remove = logs.remove || {};
    if (!(remove.successCount >= 3) || successfulRemovals(remove) < 3)
        return false;
    var launch = logs.launch || {};
    if (!launch.first || !(now - launch.first.timeStamp >= week))
        return false;
    var removals = remove.actions || [];
    if (removals.length === 0)
        return false;
    var version = removals[removals.length - 1].version;
    var shows = (logs.rate || {}).rt;
    if (shows) {
        if (shows.first && shows.first.version === version)
            return false;
        var earlier = shows.actions || [];
        for (var i = 0; i < earlier.length; ++i) {
            if (earlier[i].version === version)
                return false;
        }
    }
    return true;
}
