/*
 * Maps a byte count to a text colour through ascending decimal thresholds, where the first match
 * wins. Upper limits are exclusive: 9'999'999 keeps the ordinary caption colour, 10'000'000 turns
 * green.
 */
#include "Space_Atlas/browser/FileSizeLevel.h"

FigmaColor FileSizeLevel::colorForSize(std::int64_t bytes)
{
    if (bytes < 10'000'000)
        return FigmaColor::text_caption1__92percents_;
    if (bytes < 50'000'000)
        return FigmaColor::text_8_green__96percents_;
    if (bytes < 500'000'000)
        return FigmaColor::text_7_yellow__96percents_;
    if (bytes < 1'000'000'000)
        return FigmaColor::text_6_orange__96percents_;
    if (bytes < 10'000'000'000)
        return FigmaColor::text_5_red__96percents_;
    return FigmaColor::text_4_dark_red;
}
