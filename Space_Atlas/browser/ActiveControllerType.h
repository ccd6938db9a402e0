#pragma once

// Which list the lower pane shows.
enum class ActiveControllerType : int {
    outline = 0, // the column browser
    biggest = 1, // the biggest-files list
};
