/*
 * Supplies the shared description that executeScript() compares a requested script with, field by
 * field.
 */
#include "Space_Atlas/tasks/AppleScript.h"

const AppleScript& AppleScript::separateTask()
{
    static const AppleScript script { QStringLiteral("startSeparateTask3"), QStringLiteral("astask3"),
        QStringLiteral("db") };
    return script;
}
