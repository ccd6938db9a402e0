#include "Space_Atlas/tasks/BashTaskLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable bashTaskTable(TextBundle::Shared::Main, "BashTaskLocalizable");

} // namespace

QString BashTaskLocalizable::administratorRightsUnavailable()
{
    return bashTaskTable.text("AdministratorRightsUnavailable",
        "This task needs administrator rights, which cannot be obtained for it.");
}

QString BashTaskLocalizable::notSupportedOnThisSystem()
{
    return bashTaskTable.text("NotSupportedOnThisSystem", "This task is not supported on this system.");
}
