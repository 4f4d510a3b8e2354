// The level-up house open in the town, its four starting characters recruited at level 1 with
// no experience, and the frame and press helpers its tests share.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownFrames.h"
#include "town/CTown.h"

namespace levelup_test {

using partytest::ArgsOf;
using partytest::Call;
using partytest::Contains;
using partytest::DrawsOf;
using partytest::Only;
using partytest::PartyHandle;
using partytest::Recorded;
using partytest::SoundList;
using partytest::Texts;
using partytest::kBarL;
using partytest::kButton4;
using partytest::kCancel;
using partytest::kDecide;
using partytest::kDigitsM;
using partytest::kDown;
using partytest::kLeft;
using partytest::kRight;
using partytest::kUp;

constexpr int kButton5 = PAD_INPUT_5;
constexpr int kLevelChangeSound = 3101;
constexpr int kItemUseSound = 3102;

class LevelUpHouseTest : public towntest::TownFrames {
protected:
    void SetUp() override
    {
        ItemStock::Clear();
        w.system->sceneState = SCENE_TOWN;
        w.system->LevelChangeSound = kLevelChangeSound;
        w.system->ItemUseSound = kItemUseSound;
        for (int c = 1; c <= 4; ++c) w.Recruit(c, 1);
        w.town->facility = PLACE_LEVEL_UP_HOUSE;
        Enter(1);
    }
    void TearDown() override { ItemStock::Clear(); }

    // The house in a state, its timer at 0 and nothing held.
    void Enter(int state)
    {
        w.town->LevelUpState = state;
        w.system->sceneTimer = 0;
        KitTest_SetJoypad(0);
        w.system->UpdateInput();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Frame();
    }
    int State() const { return w.town->LevelUpState; }
    CRosterRecord& R(int c) { return w.Record(c); }
};

// Names for the two silent slots of the house in a sound list.
inline std::string LevelChange()
{
    return Call("PlaySoundMem", {kLevelChangeSound, 1, 1});
}
inline std::string ItemUse()
{
    return Call("PlaySoundMem", {kItemUseSound, 1, 1});
}

}  // namespace levelup_test
