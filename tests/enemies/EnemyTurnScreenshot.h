// Foes far above a first-floor party of three, run headless through the battle's own tick phase
// on a seeded generator, and the tick screen drawn and saved. The party never gets a turn and
// keeps its HP, so the foes can be watched without a menu waiting or the battle ending.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Kit.h"
#include "KitTest.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace enemyshot {

inline uint32_t Pixel(int x, int y)
{
    return KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu;
}

inline void HoldTheParty(CBattleManager& battle)
{
    for (int s = 0; s < kFrontSlots; s++) {
        if (!battle.units[s]) continue;
        battle.gauges[s] = 0;
        battle.units[s]->hp = battle.units[s]->stats[StatMaxHp];
    }
}

// The battle in the generated content's folder: the party built with HP that outlasts any blow,
// a battle of kind 1.
class EnemyTurnBattle {
public:
    explicit EnemyTurnBattle(const std::string& content) : inContent(content), battle(MakeBattleIn(w))
    {
        scriptedbattle::FirstFloorWithThree(w);
        battle->BuildPartyUnits();
        battle->battleKind = 1;
        for (int s = 0; s < kFrontSlots; s++) {
            if (battle->units[s]) battle->units[s]->stats[StatMaxHp] = 1000000000;
        }
    }

    // Every gauge empty but the listed ones, set to their values; the fullest acts first.
    void SetGauges(std::initializer_list<std::pair<int, int>> filled)
    {
        for (int s = 0; s < kBattleSlots; s++) battle->gauges[s] = 0;
        for (const auto& [slot, value] : filled) battle->gauges[slot] = value;
    }

    // One frame of the tick phase with the party held.
    void Frame()
    {
        HoldTheParty(*battle);
        w.system->sceneTimer++;
        battle->RunFrame();
    }

    // Frames until each foe in `slots` has chosen its first action (the choice marks its scratch
    // word 99), at most `limit`; `first` gets the queued action of each. False if one never chose.
    template <size_t N>
    bool RunUntilEachChooses(const int (&slots)[N], ActionQueueEntry (&first)[N], int limit = 4000)
    {
        bool chose[N] = {};
        size_t chosen = 0;
        for (int frame = 0; frame < limit && chosen < N; frame++) {
            int before[N];
            for (size_t k = 0; k < N; k++) before[k] = battle->units[slots[k]] ? battle->units[slots[k]]->aiScratch[99] : 0;
            Frame();
            for (size_t k = 0; k < N; k++) {
                const CUnit* u = battle->units[slots[k]];
                if (chose[k] || !u || u->aiScratch[99] == before[k]) continue;
                chose[k] = true;
                ++chosen;
                for (const ActionQueueEntry& e : battle->queue) {
                    if (e.casterSlot == slots[k]) first[k] = e;
                }
            }
        }
        return chosen == N;
    }

    // Frames until every queued action has run and the battle is back in its tick phase; false if
    // the scene timer passes 5000 first.
    bool RunUntilTheQueueEnds()
    {
        while (battle->phase != 1 || battle->queue[0].skillId != -1) {
            Frame();
            if (w.system->sceneTimer > 5000) return false;
        }
        return true;
    }

    // Draws the tick screen to the back screen and saves it under the screenshot folder; 0 when saved.
    int SaveTick(const std::string& file)
    {
        SetDrawScreen(DX_SCREEN_BACK);
        ClsDrawScreen();
        DrawBattleTick(*battle);
        return KitTest_SavePng(DX_SCREEN_BACK, (partytest::ScreenshotDir() + "/" + file).c_str());
    }

    content_test::InFolder inContent;
    partytest::World w{false};
    std::unique_ptr<CBattleManager> battle;
};

}  // namespace enemyshot
