#pragma once

#include <QString>
#include <QtGlobal>

// A byte count as the dashboard shows it: "999 bytes" below 1000, else one of KB, MB, GB and
// TB in units of 1024 with two, one or no decimals (below 10, below 100, otherwise). The
// decimal separator is always a point.
QString formatByteCount(qint64 count);
