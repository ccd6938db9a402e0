#pragma once

// Which picture an item may have in the preview: a thumbnail (or the live preview), the
// item's own icon, or the icon of its type alone, for which its content is never read.
enum class PreviewType : int {
    thumbnail = 0,
    fileIcon = 1,
    typeIcon = 2,
};
