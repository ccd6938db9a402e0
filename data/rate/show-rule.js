// The application's own rule for offering the rate page after a removal. The program calls
// shouldDisplay(logs, now) with its usage logs and the time in seconds since 1970, and shows
// the page only on a true answer. It asks little of the user:
// - never before the third successful removal;
// - never within 7 days of the first start;
// - at most once per version of the program (the version of the removal just reported);
// the program itself never shows the page while a sheet is open.
function shouldDisplay(logs, now) {
    var week = 7 * 24 * 60 * 60;
    var remove = logs.remove || {};
    if (!(remove.successCount >= 3))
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
