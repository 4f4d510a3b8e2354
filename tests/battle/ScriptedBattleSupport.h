// What the tests that run a battle through its own frame loop and keep a frame as a picture
// share: the field and party they stand on, a glow to stand in for a skill's art, and the loop
// that runs one queued action to its end.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "tests/party/PartyTestSupport.h"

namespace scriptedbattle {

inline int Brightness(uint32_t c)
{
    return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
}

// A round glow of one colour fading out to its edge, saved as a PNG.
inline void WriteGlow(const std::filesystem::path& path, int size, uint32_t rgb)
{
    const int picture = KitTest_MakePicture(size, size, 0);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            const uint32_t alpha = d >= 1 ? 0 : static_cast<uint32_t>(255 * (1 - d));
            KitTest_SetPixel(picture, x, y, alpha << 24 | (rgb & 0xFFFFFFu));
        }
    }
    ASSERT_EQ(KitTest_SavePng(picture, path.string().c_str()), 0) << path;
    DeleteGraph(picture, 0);
}

// A plain blue-grey floor with animations on and members 1 to 3 at level 20 in formation; the
// party units are left unbuilt so a test can change a record first.
inline void PlainFieldWithThree(partytest::World& w)
{
    w.system->battleAnimation = 1;
    w.labyrinth->pictures.BG = KitTest_MakePicture(800, 600, 0xFF283848u);
    for (int c = 1; c <= 3; ++c) {
        w.Recruit(c, 20);
        w.Formation(c - 1) = c;
    }
}

// The first floor's backdrop untinted, from the generated content in the current folder, and
// members 1 to 3 at levels 10, 20 and 30 in formation; the party units are left unbuilt.
inline void FirstFloorWithThree(partytest::World& w)
{
    w.labyrinth->pictures.BG = LoadGraph("img1/Dungeon/F1/BG.png", 0);
    w.labyrinth->FloorTint[0] = 255;
    w.labyrinth->FloorTint[1] = 255;
    w.labyrinth->FloorTint[2] = 255;
    for (int c = 1; c <= 3; ++c) {
        w.Recruit(c, 10 * c);
        w.Formation(c - 1) = c;
    }
}

// Runs the battle's loop, drawing every frame, until an action's execution phase is over
// (`untilIdle`: until the battle is back to choosing, past whatever follows the action); `atFrame`
// sees each drawn execution frame by the scene timer. False when no action ended in time.
template <typename AtFrame>
bool RunThroughExecution(partytest::World& w, CBattleManager& battle, bool untilIdle, AtFrame atFrame)
{
    bool executing = false;
    for (int guard = 0; guard < 400; ++guard) {
        ClsDrawScreen();
        w.system->sceneTimer++;
        battle.RunFrame();
        if (battle.phase == 3) {
            executing = true;
            atFrame(w.system->sceneTimer);
        } else if (executing && (!untilIdle || battle.phase == 1)) {
            return true;
        }
    }
    return false;
}

// Queues one action and runs it to the end of its execution phase.
template <typename AtFrame>
void RunOneAction(partytest::World& w, CBattleManager& battle, int skill, int actor, int target, int targetKind,
                  AtFrame atFrame)
{
    battle.phase = 1;
    battle.QueueAction(skill, actor, target, targetKind);
    EXPECT_TRUE(RunThroughExecution(w, battle, false, atFrame)) << "the action " << skill << " never ended";
}

// Runs the next action the battle takes from its own queue (an enemy's turn, a scripted
// follow-up) until the battle is back to choosing.
template <typename AtFrame>
void RunQueued(partytest::World& w, CBattleManager& battle, AtFrame atFrame)
{
    EXPECT_TRUE(RunThroughExecution(w, battle, true, atFrame)) << "no action ran to its end";
}

// Samples of the back screen on an 8-pixel grid in [x0, x1) x [y0, y1) brighter than 150.
inline int LitPixels(int x0, int x1, int y0, int y1)
{
    int lit = 0;
    for (int x = x0; x < x1; x += 8) {
        for (int y = y0; y < y1; y += 8) lit += Brightness(KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu) > 150;
    }
    return lit;
}

// A foe that stands still for the pictures: plenty of HP, no weakness, no action of its own.
class StandingFoe : public CUnit {
public:
    StandingFoe(CBattleManager* owner, int slot_, const char* picture)
    {
        battle = owner;
        side = 1;
        unitId = 101;
        slot = slot_;
        level = 12;
        stats[StatMaxHp] = 100000;
        hp = 100000;
        for (int k = StatElementResist; k < StatElementResist + 9; k++) stats[k] = 100;
        shadowScale = 80;
        sprite = LoadGraph(picture, 0);
        SetName("Test foe");
    }
    void ChooseAction() override {}
};

}  // namespace scriptedbattle
