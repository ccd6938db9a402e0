/*
 * Supplies error texts by passing a table name, a key and an English wording to TaskTexts. The
 * lookups share one table name, so changing it affects both texts.
 */
#include "Space_Atlas/tasks/BashTaskLocalizable.h"

#include "Space_Atlas/tasks/TaskTexts.h"

namespace {

constexpr const char* bashTaskTable = "BashTaskLocalizable";

} // namespace

QString BashTaskLocalizable::administratorRightsUnavailable()
{
    return TaskTexts::text(bashTaskTable, "AdministratorRightsUnavailable",
        "This task needs administrator rights, which cannot be obtained for it.");
}

QString BashTaskLocalizable::notSupportedOnThisSystem()
{
    return TaskTexts::text(bashTaskTable, "NotSupportedOnThisSystem", "This task is not supported on this system.");
}
