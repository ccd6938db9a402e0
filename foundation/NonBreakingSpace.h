#pragma once

#include <QString>

// U+00A0, which keeps the words on either side of it on one line.
inline QString nonBreakingSpace()
{
    return QString(QChar(0x00A0));
}
