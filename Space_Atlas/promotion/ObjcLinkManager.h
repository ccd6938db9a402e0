#pragma once

#include <QString>
#include <QUrl>

// The help and site addresses by raw link value, for callers that pass plain integers.
// Only raw values of the link table are passed; any other gives an empty answer.
class ObjcLinkManager {
public:
    // An empty URL when the address does not parse.
    static QUrl urlForLinkType(int rawValue);
    static QString strForLinkType(int rawValue);
};
