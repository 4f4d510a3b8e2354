// A labyrinth with every long-lived object wired, a small carved floor, test events of chosen
// trigger and symbol, and frames run the way the frame loop runs them.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/LongLivedObjects.h"
#include "tests/core/CoreTestSupport.h"

class CLabyrinth;
class CEventManager;
class CPartyRoster;

namespace walktest {

// Test event numbers: their trigger type and map symbol.
struct TestEventKind {
    int number;
    int trigger;
    int symbol;
};
constexpr int kStepOnEvent = 9001;   // trigger 1
constexpr int kBlockerEvent = 9003;  // trigger 3
constexpr int kMarkerEvent = 9000;   // trigger 0
constexpr int kBossEvent = 9007;     // trigger 1, symbol 7: param is its challenge level

// One start of a test event: number and cell, in the order they were made.
struct Made {
    int number;
    int x;
    int y;
};

class WalkFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame: the scene timer + 1, the held pad bits read as input, then the labyrinth.
    void Frame(int padBits = 0);
    // A number of frames with the same pad bits held.
    void Frames(int count, int padBits = 0);
    // Carves open cells (terrain value) into the all-rock floor.
    void Open(int x, int y, int value = 1);
    void OpenRow(int x0, int x1, int y, int value = 1);
    // A test event in a placed-event slot, its flag set.
    void Place(int slot, int number, int x, int y, int flag = 1, int param = 0);
    // A formation member: character c in slot s with level and TP.
    void Member(int slot, int character, int level = 1, long long tp = 5);
    void GiveAbility(int character, int id, int level);
    // Events made since the last call (placements excluded).
    std::vector<Made> TakeStarts();

    coretest::ScopedGameDir dir;
    LongLivedObjects objects;
    CGameSystem* sys = nullptr;
    CLabyrinth* lab = nullptr;
    CEventManager* ev = nullptr;
    CPartyRoster* roster = nullptr;
};

}  // namespace walktest
