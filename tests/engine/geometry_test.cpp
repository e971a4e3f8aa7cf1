#include "geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_fixtures.h"

namespace {

// Each cell as the player sees it: its number in reading order, where it stands, the cells that
// touch it from the lowest number up, and the tile that belongs there.
struct CellCase {
    int32_t number;
    CellPos cell;
    std::vector<int32_t> neighbours;
    int32_t home;
};

// clang-format off
const CellCase kCells[] = {
    { 0, {1, 1}, {1, 4},         1},  // top left corner
    { 2, {3, 1}, {1, 3, 6},      3},  // top edge
    { 3, {4, 1}, {2, 7},         4},  // top right corner: 4 does not touch 5, the next row's first
    { 4, {1, 2}, {0, 5, 8},      5},  // left edge: 3, the row above's last, does not touch it
    { 5, {2, 2}, {1, 4, 6, 9},   6},  // inside
    {10, {3, 3}, {6, 9, 11, 14}, 11},
    {11, {4, 3}, {7, 10, 15},    12},  // right edge
    {12, {1, 4}, {8, 13},        13},  // bottom left corner
    {15, {4, 4}, {11, 14},       kEmptyCell},  // bottom right corner, the empty cell's home
};
// clang-format on

TEST(Geometry, NumbersPlacesNeighboursAndHomesOfTheCells) {
    for (const CellCase& c : kCells) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CellNumber(c.cell), c.number);
        EXPECT_EQ(CellAtNumber(c.number), c.cell);
        EXPECT_EQ(ColumnOf(c.number), c.cell.Col);
        EXPECT_EQ(RowOf(c.number), c.cell.Row);
        const Neighbours neighbours = NeighboursOf(c.number);
        EXPECT_EQ(std::vector<int32_t>(neighbours.Cells.begin(),
                                       neighbours.Cells.begin() + neighbours.Count),
                  c.neighbours);
        EXPECT_EQ(TileAtHome(c.number), c.home);
        EXPECT_EQ(HomeCell(c.home), c.cell);
        EXPECT_EQ(HomeNumber(c.home), c.number);
    }
}

TEST(Geometry, DirectionsLeadToTheNeighbourInThatRowOrColumnOnly) {
    const CellPos centre{2, 3};
    struct DirCase {
        CellPos to;
        MoveDir dir;
    };
    for (const DirCase& c : {DirCase{{3, 3}, MoveDir::Right}, DirCase{{1, 3}, MoveDir::Left},
                             DirCase{{2, 4}, MoveDir::Down}, DirCase{{2, 2}, MoveDir::Up}}) {
        SCOPED_TRACE(testing::PrintToString(c.dir));
        EXPECT_EQ(DirectionBetween(centre, c.to), c.dir);
        EXPECT_EQ(Step(centre, c.dir), c.to);
        EXPECT_EQ(DirectionBetween(c.to, centre), Opposite(c.dir));
    }
    for (const CellPos far : {CellPos{3, 4}, CellPos{4, 3}, CellPos{2, 1}, CellPos{2, 3}}) {
        EXPECT_EQ(DirectionBetween(centre, far), MoveDir::None) << far;
    }
    EXPECT_FALSE(OnBoard(Step({1, 2}, MoveDir::Left)));
    EXPECT_FALSE(OnBoard(Step({3, 4}, MoveDir::Down)));
}

TEST(Geometry, APositionWrittenTileByTileNamesEachTilesCell) {
    const TileCells tileCells = TileCellsOf({5, 1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    EXPECT_EQ(tileCells[5], 0);
    EXPECT_EQ(tileCells[1], 1);
    EXPECT_EQ(tileCells[kEmptyCell], 5);
    EXPECT_EQ(tileCells[15], 15);
}

}  // namespace
