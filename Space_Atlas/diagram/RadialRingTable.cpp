/*
 * Looks up ring fractions, checking both indexes first so that a bad one gives 0 instead of a read
 * outside the array.
 */
#include "Space_Atlas/diagram/RadialRingTable.h"

namespace RadialRingTable {

namespace {

// Entries not listed are zero-filled, so fraction(2, 3) is 0.
constexpr float table[rowCount][rowCount] = {
    { 0.5f, 1.0f },
    { 0.5f, 1.0f },
    { 0.5f, 0.8f, 1.0f },
    { 0.5f, 0.7f, 0.87f, 1.0f },
    { 0.4f, 0.6f, 0.76f, 0.89f, 1.0f },
    { 0.4f, 0.55f, 0.68f, 0.8f, 0.91f, 1.0f },
    { 0.35f, 0.5f, 0.62f, 0.73f, 0.83f, 0.92f, 1.0f },
    { 0.35f, 0.49f, 0.6f, 0.7f, 0.79f, 0.87f, 0.94f, 1.0f },
};

} // namespace

float fraction(int n, int k)
{
    if (n < 0 || n >= rowCount || k < 0 || k >= rowCount)
        return 0.0f;
    return table[n][k];
}

} // namespace RadialRingTable
