// The long-lived objects an event talks to, wired as start-up wires them, with an event whose
// script is whatever the test calls, and one-frame input.
#pragma once
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/core/CoreTestSupport.h"

namespace eventtest {

// Whether a file stands at the path (an event's save or settings file).
inline bool FileExists(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0;
}

// An event whose script is whatever the test calls.
struct ScriptEvent : CEvent {
    explicit ScriptEvent(CEventManager* manager) { Attach(manager, 10, 20, 300, 0, 1, 0); }
};

class EventWorld : public ::testing::Test {
public:
    void SetUp() override
    {
        KitTest_Reset();
        system = std::make_unique<CGameSystem>();
        roster = std::make_unique<CPartyRoster>();
        events = std::make_unique<CEventManager>();
        labyrinth = std::make_unique<CLabyrinth>();
        battle = std::make_unique<CBattleManager>();
        items = std::make_unique<CItemDatabase>();
        system->items = items.get();
        system->roster = roster.get();
        system->labyrinth = labyrinth.get();
        system->battle = battle.get();
        system->events = events.get();
        system->textSpeed = 1;
        battle->system = system.get();
        battle->roster = roster.get();
        labyrinth->system = system.get();
        events->system = system.get();
        events->roster = roster.get();
        events->labyrinth = labyrinth.get();
        event = std::make_unique<ScriptEvent>(events.get());
    }
    void TearDown() override
    {
        event.reset();
        battle.reset();
        items.reset();
        labyrinth.reset();
        events.reset();
        roster.reset();
        system.reset();
        KitTest_Reset();
    }
    // One frame of input: the joypad bits held on it.
    void Hold(int bits)
    {
        KitTest_SetJoypad(bits);
        system->UpdateInput();
    }
    // The texts drawn by the box, as (y, text).
    std::vector<std::pair<int, std::string>> Rows(const std::vector<std::string>& log)
    {
        std::vector<std::pair<int, std::string>> rows;
        for (const std::string& line : coretest::Only(log, {"DrawFormatStringToHandle"})) {
            int x = 0;
            int y = 0;
            sscanf(line.c_str(), "DrawFormatStringToHandle(%d, %d", &x, &y);
            size_t quote = line.find('"');
            rows.emplace_back(y, line.substr(quote + 1, line.rfind('"') - quote - 1));
        }
        return rows;
    }
    std::unique_ptr<CGameSystem> system;
    std::unique_ptr<CPartyRoster> roster;
    std::unique_ptr<CEventManager> events;
    std::unique_ptr<CLabyrinth> labyrinth;
    std::unique_ptr<CBattleManager> battle;
    std::unique_ptr<CItemDatabase> items;
    std::unique_ptr<ScriptEvent> event;
};

}  // namespace eventtest
