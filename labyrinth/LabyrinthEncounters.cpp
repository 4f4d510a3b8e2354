// The encounter gauge and the random battle it starts, the field-boss battle, and what follows a
// battle in the labyrinth: TP from ability 291, members with no TP leaving, and the way home.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "town/CTown.h"

namespace {

// The gauge must pass 400 before any check can win. After that each check wins with (gauge − 400)
// chances in 1000, so a gauge of 500 needs GetRand(999) < 100, which is 10 %.
constexpr int kEncounterThreshold = 400;
// Frames of sceneTimer before a battle starts or the labyrinth resumes after one.
constexpr int kBattleLeadIn = 60;
constexpr int kFieldBossMusic = 230;
constexpr int kFieldBossSlot = 13;
constexpr int kFieldBossBattleKind = 2;
constexpr int kFirstBattleEvent = 130;

// Abilities that make the party meet fewer enemies, and what each level takes off the rate.
struct EncounterAbility {
    int id;
    int perLevel;
};
// For each of these abilities the party has, perLevel per level comes off a base of 100. 226 at
// level 3 and 1112 at level 2 give 100 − 36 − 20 = 44.
constexpr EncounterAbility kEncounterAbilities[3] = {{226, 12}, {1112, 10}, {342, 12}};
// The floor applies after the abilities only. The zone and buff cuts can still push the rate below
// it.
constexpr int kLowestRate = 25;

// The floors whose outskirts are calmer: outside the inner box the rate loses 45 %.
struct QuietZone {
    int firstFloor;
    int lastFloor;
    int xBelow;
    int yBelow;
};
constexpr QuietZone kQuietZones[] = {
    {8, 8, 76, 80},
    {9, 9, 75, 75},
    {10, 11, 80, 80},
    {13, 16, 81, 81},
};
// An integer cut: a rate of 44 loses 19 and becomes 25.
constexpr int kQuietZoneCut = 45;

// Random battle music by floor group.
struct BattleMusicRow {
    int firstFloor;
    int lastFloor;
    int music;
};
// Rows are checked in order and the first match wins. Floors 31..39 fall to kDefaultBattleMusic.
constexpr BattleMusicRow kBattleMusic[] = {
    {1, 12, 200},
    {13, 20, 201},
    {40, 50, 202},
    {21, 30, 203},
};
constexpr int kDefaultBattleMusic = 200;
constexpr int kCorridorBattleMusic = 204;

// The first zone whose floors include floor decides. Outside means x or y at or past the bound.
// Floors with no zone are never outside.
bool OutsideInnerBox(int floor, int x, int y)
{
    for (const QuietZone& z : kQuietZones) {
        if (floor >= z.firstFloor && floor <= z.lastFloor) return !(x < z.xBelow && y < z.yBelow);
    }
    return false;
}

// Steps 1 to 4 of the rate: the abilities, the floor, then the zone when it applies.
int BaseRate(const CLabyrinth& lab, bool zoneApplies)
{
    int rate = 100;
    for (const EncounterAbility& a : kEncounterAbilities) {
        const int level = lab.roster->GetPartySkillLevel(a.id);
        if (level >= 1) rate -= a.perLevel * level;
    }
    if (rate < kLowestRate) rate = kLowestRate;
    if (zoneApplies && OutsideInnerBox(lab.Floor, lab.PosX, lab.PosY)) rate -= rate * kQuietZoneCut / 100;
    return rate;
}

CRosterRecord* FormationMember(const CPartyRoster& roster, int slot)
{
    const int character = roster.GetFormation(slot);
    return character != 0 ? roster.GetRecord(character) : nullptr;
}

}  // namespace

// The zone applies only outside the endless modes, and buff 8 cuts in percent before the factor
// scales. A rate of 100 with buff 20 and factor 24 gives 80, then 19, so the step adds 1..20.
void CLabyrinth::GrowGaugeForStep()
{
    int rate = BaseRate(*this, EndlessMode == 0);
    const int buff = FloorBuffs[8].value;
    if (buff >= 1) rate -= rate * buff / 100;
    rate = EncounterFactor * rate / 100;
    EncounterGauge += GetRand(rate) + 1;
}

// A slide always uses the zone, ignores the buff and takes a quarter of the factor. A rate of 100
// with factor 24 gives 6, so the slide adds 1..7.
void CLabyrinth::GrowGaugeForSlide()
{
    const int rate = EncounterFactor * BaseRate(*this, true) / 400;
    EncounterGauge += GetRand(rate) + 1;
}

bool CLabyrinth::CheckEncounter()
{
    // EncounterGauge is left unchanged here whether or not a battle starts.
    if (EndlessMode == 2 || EncounterGauge <= kEncounterThreshold) return false;
    if (GetRand(999) >= EncounterGauge - kEncounterThreshold) return false;
    system->sceneTimer = 0;
    LabyrinthState = 4;
    return true;
}

int CLabyrinth::ChooseBattleMusic() const
{
    // The bottom rows of floor 20 (y 82 and past) take the field-boss music ahead of the endless
    // and floor checks.
    if (Floor == 20 && PosY >= 82) return kFieldBossMusic;
    if (EndlessMode == 1) return kCorridorBattleMusic;
    for (const BattleMusicRow& row : kBattleMusic) {
        if (Floor >= row.firstFloor && Floor <= row.lastFloor) return row.music;
    }
    return kDefaultBattleMusic;
}

void CLabyrinth::UpdateEncounterStart()
{
    // The music is chosen once, on frame 1 of the lead-in.
    if (system->sceneTimer == 1) {
        battle->battleBgm = ChooseBattleMusic();
        system->PlayBgm(battle->battleBgm);
    }
    if (system->sceneTimer < kBattleLeadIn) return;
    system->sceneTimer = 0;
    system->sceneState = SCENE_BATTLE;
    battle->BuildPartyUnits();
    battle->SetUpRandomEncounter(Floor, PosX, PosY);
}

// The floor's music goes on until the lead-in ends; then the boss of the party's cell comes alone.
void CLabyrinth::UpdateFieldBossStart()
{
    if (system->sceneTimer < kBattleLeadIn) return;
    system->PlayBgm(kFieldBossMusic);
    battle->battleBgm = kFieldBossMusic;
    system->sceneTimer = 0;
    system->sceneState = SCENE_BATTLE;
    battle->BuildPartyUnits();
    // Only the first marker on the party's cell is used. If there is none, slot 13 gets no enemy.
    for (const CFieldBoss* boss : FieldBosses) {
        if (boss == nullptr || boss->x != PosX || boss->y != PosY) continue;
        battle->CreateEnemy(kFieldBossSlot, boss->enemyId, boss->tier);
        break;
    }
    battle->battleKind = kFieldBossBattleKind;
}

void CLabyrinth::UpdateBackFromBattle()
{
    if (system->sceneTimer == 1) {
        PlayFloorBgm();
        const int boost = roster->GetPartySkillLevel(291);
        if (boost >= 1) {
            // In percent: 14 per level of 291 plus 8 per level of 428. Levels 2 and 1 give 36 %
            // for each front-row member, and 428 counts only when 291 is present.
            const int chance = 14 * boost + 8 * roster->GetPartySkillLevel(428);
            // The TP gained here may pass the member's maximum.
            for (int slot = 0; slot < kFrontRowSlots; ++slot) {
                CRosterRecord* member = FormationMember(*roster, slot);
                if (member != nullptr && GetRand(99) < chance) member->tp += 1;
            }
        }
    }
    if (system->sceneTimer < kBattleLeadIn) return;
    system->sceneTimer = 0;
    LabyrinthState = 1;
    // Any formation member at 0 TP or below switches the labyrinth to the leaving state.
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const CRosterRecord* member = FormationMember(*roster, slot);
        if (member != nullptr && member->tp <= 0) {
            LabyrinthState = 6;
            LeaveStep = 0;
            break;
        }
    }
    // The first battle's lesson plays before anything else of the labyrinth.
    if (events->eventFlags[kFirstBattleEvent] != 2) {
        // This is reached even after state 6 is set. The lesson scene takes over, and
        // LabyrinthState stays 6 for when it ends.
        system->triggerSlot = 0;
        system->sceneState = SCENE_EVENT;
        events->StartEvent(kFirstBattleEvent, PosX, PosY, 0);
    }
}

void CLabyrinth::UpdateMembersLeave()
{
    int& timer = system->sceneTimer;
    switch (LeaveStep) {
    case 0:
        if (timer < 20) break;
        LeaveStep = 1;
        timer = 0;
        break;
    case 1:
        // Step 1 looks for the next member at 0 TP. Steps 1 and 2 alternate until none is left,
        // and then step 3 follows.
        LeaveStep = 3;
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            const CRosterRecord* member = FormationMember(*roster, slot);
            if (member != nullptr && member->tp <= 0) {
                LeavingSlot = slot;
                LeaveStep = 2;
                break;
            }
        }
        timer = 0;
        break;
    case 2:
        if (timer < 10) break;
        // Leaving is confirmed with decide or cancel, and only after 10 frames.
        if (!system->IsInputPressed(INPUT_DECIDE) && !system->IsInputPressed(INPUT_CANCEL)) break;
        // The slot empties in place; the rest of the formation keeps its order.
        roster->words[Word::PartyFormation + LeavingSlot] = 0;
        LeaveStep = 1;
        timer = 0;
        break;
    case 3: {
        if (timer < 20) break;
        bool frontRowLeft = false;
        for (int slot = 0; slot < kFrontRowSlots; ++slot) frontRowLeft |= roster->GetFormation(slot) != 0;
        // If no front-row member is left, state 7 begins the way home.
        LabyrinthState = frontRowLeft ? 1 : 7;
        LeaveStep = 0;
        timer = 0;
        break;
    }
    default: break;
    }
}

void CLabyrinth::UpdateReturnToTown()
{
    int& timer = system->sceneTimer;
    if (TownReturnStep == 0) {
        // Input is ignored for 40 frames, after the text has finished fading in at t 35.
        if (timer >= 40 && system->IsInputPressed(INPUT_DECIDE)) {
            timer = 0;
            TownReturnStep = 1;
        }
        return;
    }
    // Waits 120 frames for the closing plate and the growing darkness.
    if (timer < 120) return;
    ReturnToTown();
}

void CLabyrinth::ReturnToTown()
{
    int& timer = system->sceneTimer;
    // The automap is written only for fixed floors.
    if (EndlessMode == 0) WriteAutomap(Floor);
    // Each placed event is deleted and its slot nulled, so the next floor starts with none.
    for (CEvent*& placed : events->placedEvents) {
        DeleteEvent(placed);
        placed = nullptr;
    }
    roster->RestoreEntryFormation();
    roster->KeepBestExpeditionRecords(*this);
    timer = 0;
    TallyBattlesWon = 0;
    TallyEscapes = 0;
    TownReturnStep = 0;
    LabyrinthState = 0;
    system->sceneState = SCENE_TOWN;
    town->facility = 0;
}
