// The town run frame by frame on a whole world: one frame with the joypad as given, and a press
// (a frame with the bits, then one with only what stays held) that returns the sounds of both.
#pragma once
#include <gtest/gtest.h>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "tests/party/PartyTestSupport.h"
#include "town/CTown.h"

namespace towntest {

class TownFrames : public ::testing::Test {
protected:
    partytest::World w;

    void Frame(int bits = 0)
    {
        KitTest_SetJoypad(bits);
        w.system->UpdateTimers();
        w.system->UpdateInput();
        w.town->RunFrame();
    }
    // A press of bits with held kept down, then a frame with only held: the sounds of both.
    partytest::SoundList Press(int bits, int held = 0)
    {
        return partytest::Sounds(partytest::Recorded([&] {
            Frame(bits | held);
            Frame(held);
        }));
    }
};

}  // namespace towntest
