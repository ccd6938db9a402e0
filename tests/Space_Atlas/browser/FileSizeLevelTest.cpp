/*
 * Checks that a threshold is the first size of the next level: 9'999'999 bytes still gives colour
 * 99 and 10'000'000 gives 96, while a negative size gets the same colour as zero.
 */
#include "Space_Atlas/browser/FileSizeLevel.h"

#include <gtest/gtest.h>

TEST(FileSizeLevelTest, EachBoundBelongsToTheNextLevel)
{
    const struct {
        std::int64_t bytes;
        int color;
    } cases[] = {
        { 0, 99 },
        { 9'999'999, 99 },
        { 10'000'000, 96 },
        { 49'999'999, 96 },
        { 50'000'000, 95 },
        { 499'999'999, 95 },
        { 500'000'000, 94 },
        { 999'999'999, 94 },
        { 1'000'000'000, 93 },
        { 9'999'999'999, 93 },
        { 10'000'000'000, 92 },
        { INT64_MAX, 92 },
        { -1, 99 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeLevel::colorForSize(c.bytes).rawValue(), c.color) << c.bytes;
}
