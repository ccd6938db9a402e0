#pragma once

// Where the rings lie: row n is used while n rings are drawn; entry 0 is the radius of the
// centre disc and entry k (1 <= k <= n) the outer radius of ring k, as fractions of the
// full radius. Rows 8 to 13 are zero, so no item passes the size test there and the ring
// count always settles at 7 or fewer.
namespace RadialRingTable {

constexpr int rowCount = 14;
constexpr int deepestDrawnRing = 7;

// The fraction of row n, entry k; 0 outside the table.
float fraction(int n, int k);

} // namespace RadialRingTable
