#pragma once

// Where the grant-access view is shown.
enum class GrantAccessUIType { window = 0, preferences = 1 };
