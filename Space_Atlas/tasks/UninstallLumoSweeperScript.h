#pragma once

#include "Space_Atlas/tasks/MoveToTrashUsingFinderBashScript.h"

// Moves an application's files to the Trash through the Finder, like its base.
class UninstallLumoSweeperScript : public MoveToTrashUsingFinderBashScript {
public:
    using MoveToTrashUsingFinderBashScript::MoveToTrashUsingFinderBashScript;
};
