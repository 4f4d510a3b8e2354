// The world of the story events' tests: the event world with a front row of four recruits,
// an empty item stock, and the starts and battle ends as the labyrinth and the battle give them.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "events/script/ScriptRunner.h"
#include "tests/events/EventWorld.h"
#include "tests/events/script/ScriptDriver.h"

namespace storytest {

class StoryEvents : public eventtest::EventWorld {
public:
    void SetUp() override
    {
        EventWorld::SetUp();
        memset(ItemStock::count, 0, sizeof ItemStock::count);
        memset(ItemStock::obtained, 0, sizeof ItemStock::obtained);
        labyrinth->Floor = 1;
        for (int slot = 0; slot < 12; ++slot) roster->words[Word::PartyFormation + slot] = slot < 4 ? slot + 1 : 0;
        for (int c = 1; c <= 4; ++c) roster->words[Word::recruitedFlags + c] = 1;
    }
    void TearDown() override
    {
        memset(ItemStock::count, 0, sizeof ItemStock::count);
        memset(ItemStock::obtained, 0, sizeof ItemStock::obtained);
        EventWorld::TearDown();
    }
    // Starts the event as the labyrinth does and returns a driver on it.
    scripttest::ScriptDriver Start(int number, int param = 0)
    {
        system->sceneState = SCENE_EVENT;
        events->StartEvent(number, 65, 53, param);
        return scripttest::ScriptDriver(system.get(), events->runningEvent);
    }
    CEvent& Running() { return *events->runningEvent; }
    // The battle scene's victory, as far as the event sees it: back in scene 4.
    void WinBattle()
    {
        battle->Reset();
        system->sceneState = SCENE_EVENT;
    }
    // Runs a started event to its end with decide pressed, winning each battle; the battles.
    int RunToEnd(scripttest::ScriptDriver& run)
    {
        run.skip = true;
        int battles = 0;
        for (int round = 0; round < 3; ++round) {
            run.Run(5000);
            if (system->sceneState != SCENE_BATTLE) break;
            ++battles;
            WinBattle();
        }
        return battles;
    }
    // Sets the recruited marks of characters 1..n and clears the rest.
    void Recruits(int n)
    {
        for (int c = 0; c < 100; ++c) roster->words[Word::recruitedFlags + c] = c >= 1 && c <= n ? 1 : 0;
    }
};

// The story world standing on one floor.
template <int Floor>
class StoryEventsOn : public StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = Floor;
    }
};

// The alpha under which a call drew its last black full-screen box: the event's dim, which lies
// over whatever the labyrinth darkened itself; -1 for none.
inline int DimAlpha(const std::vector<std::string>& log)
{
    const std::string black = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(0, 0, 0)) + ", 1)";
    for (size_t i = log.size(); i-- > 0;) {
        if (log[i] != black) continue;
        for (size_t j = i; j-- > 0;) {
            int alpha = 0;
            if (sscanf(log[j].c_str(), "SetDrawBlendMode(1, %d)", &alpha) == 1) return alpha;
        }
        return -1;
    }
    return -1;
}

// The rows of text drawn at x 128 (notice pages and item notices) in a call's log.
inline int NoticeRows(const std::vector<std::string>& log)
{
    int rows = 0;
    for (const std::string& line : scripttest::Only(log, "DrawFormatStringToHandle"))
        rows += line.rfind("DrawFormatStringToHandle(128, ", 0) == 0 ? 1 : 0;
    return rows;
}

// Whether the log holds the line exactly.
inline bool Logged(const std::vector<std::string>& log, const std::string& line)
{
    for (const std::string& l : log) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace storytest
