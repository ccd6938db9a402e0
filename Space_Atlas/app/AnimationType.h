#pragma once

// How a slide container brings a view in: push slides it in from the right, pop slides the
// current view out to the right and uncovers the new one.
enum class AnimationType { push, pop };
