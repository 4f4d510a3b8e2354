// The shadow of every tenth corridor level: a fixed battle against one enemy, then the item the
// shadow leaves behind.
#include <cstdio>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "events/EventTexts.h"
#include "events/system/Chests.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tables/CItemDatabase.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_DIALOGUE, kPictures, 1, {80, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

constexpr int kShadowBgm = 230;
constexpr int kShadowSlot = 13;
constexpr int kCorridorBoss = 4110;

// What a beaten shadow leaves; 0 for an enemy that leaves nothing.
int DropOf(int enemy)
{
    if (enemy == kCorridorBoss) return 427;
    return enemy >= 2101 && enemy <= 4499 ? 806 : 0;
}

// Whether the enemy factory makes a unit for the number (made without its picture and let go).
bool EnemyExists(CBattleManager& battle, int enemy)
{
    battle.CreateEnemy(kShadowSlot, enemy, 0);
    const bool made = battle.units[kShadowSlot] != nullptr;
    DeleteUnit(battle.units[kShadowSlot]);
    battle.units[kShadowSlot] = nullptr;
    return made;
}

}  // namespace

CEvent26::CEvent26(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 24);
}

int CEvent26::Update()
{
    BeginFrame(kLayout);
    switch (Phase) {
    case 0:
        WaitFrames(20);
        return 0;
    case 10:
        ShowLine(1, GetEventText(TEXT_SHADOW_STANDS), -1);
        return 0;
    case 20: {
        // A shadow with no enemy behind it starts no battle: it melts away as a phantom would.
        if (Frame == 1 && !EnemyExists(*System->battle, Param)) {
            Phase = 200;
            Frame = 0;
            return 0;
        }
        const EventEnemy shadow[] = {{kShadowSlot, Param, 1}};
        StartEventBattle(kShadowBgm, kShadowBgm, shadow, 1, 1);
        return 0;
    }
    case 30: {
        const int beaten[] = {Param};
        ResumeAfterBattle(beaten, 1, 1);
        Work[0] = DropOf(Param);
        Phase = Work[0] != 0 ? 40 : 200;
        Frame = 0;
        return 0;
    }
    case 40:
        ShowLine(120, GetEventText(TEXT_SHADOW_CRUMBLES), -1);
        return 0;
    case 50:
        ShowLine(1, GetEventText(TEXT_SHADOW_LEAVES), -1);
        return 0;
    case 60:
    case 70: {
        char line[256] = "";
        const bool shown = FormatChestLine(line, sizeof line, *this, ChestPiece{Work[0], 1});
        // The item is picked up as the banner closes, and kept whatever is already held.
        if (ShowNotice(60, shown ? line : nullptr, nullptr, nullptr, 0, 10, 10, 40))
            ItemStock::Give(Work[0], 1, ItemStock::kNoCap);
        return 0;
    }
    case 80: return Frame >= 20 ? 2 : 0;
    case 200:
        ShowLine(120, GetEventText(TEXT_SHADOW_MELTS), -1);
        return 0;
    case 210: return Frame >= 20 ? 2 : 0;
    default: return 0;
    }
}
