#pragma once

// What the help picture shows over the settings pane: the application already listed with
// a check mark, the three numbered steps, or nothing.
enum class GrantAccessHelpViewType { granted, displaySteps, empty };
