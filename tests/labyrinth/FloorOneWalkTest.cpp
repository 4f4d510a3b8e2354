// The generated first floor walked with the walking rules: from the first step into the
// labyrinth east to the stairs up to floor 2.
#include <gtest/gtest.h>

#include <string>

#include "Kit.h"
#include "events/FloorPlacement.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/labyrinth/WalkTestSupport.h"
#include "tools/gen_content/FloorMaps.h"

namespace {

class FloorOneWalk : public walktest::WalkFixture {};

TEST_F(FloorOneWalk, FromTheStartToTheStairsUp)
{
    std::string error;
    ASSERT_TRUE(WriteFloorMaps(".", error)) << error;
    lab->ReadFloorGrids(1);
    lab->PosX = 65;
    lab->PosY = 65;
    lab->Facing = 2;
    const Cell* stairs = FindFloorSpot(1, 1);  // event 1 with code 100
    ASSERT_NE(stairs, nullptr);
    for (int step = 0; step < 20 && lab->PosX != stairs->x; ++step) {
        Frame(PAD_INPUT_RIGHT);
        ASSERT_EQ(lab->LabyrinthState, 2) << "a step east of (" << lab->PosX << ", 65) did not start";
        Frames(18);
    }
    EXPECT_EQ(lab->PosX, stairs->x);
    EXPECT_EQ(lab->PosY, stairs->y);
}

}  // namespace
