/*
 * Turns an errno value into an error carrying the system's message text.
 */
#include "Space_Atlas/tasks/BashTaskError.h"

#include <cstring>

BashTaskError BashTaskError::posix(int errorNumber)
{
    return { QString::fromLatin1(posixDomain), errorNumber,
        QString::fromLocal8Bit(std::strerror(errorNumber)) };
}
