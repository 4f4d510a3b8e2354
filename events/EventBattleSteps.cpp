// The steps of the events that fight and recruit: handing the game to a battle, picking the
// script up again afterwards, the banner of a new companion and the recruitment itself.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CFriend.h"
#include "party/CPartyRoster.h"
#include "tables/CRosterRecord.h"

namespace {

constexpr unsigned int kWhite = 0xFFFFFF;
// Angle in radians for DrawRotaGraph, just under pi, so the lower band is drawn turned half a
// turn.
constexpr double kUpsideDown = 3.1415922;

void DrawBannerLine(CGameSystem* system, const char* line, int y)
{
    // A missing line draws nothing, so a one-line banner leaves its second row empty.
    if (line == nullptr) return;
    // Measured in the font it is drawn with, so the line sits centred.
    const int width = GetDrawFormatStringWidthToHandle(system->font16, "%s", line);
    DrawFormatStringToHandle(400 - width / 2, y, kWhite, system->font16, "%s", line);
}

}  // namespace

void PlaceGuestFighters(CBattleManager& battle, const CPartyRoster& roster, const GuestFighter* guests, int count)
{
    // Raise counts of a guest: each adds 3 % to the growth of one of its six stats.
    constexpr int kGuestRaises = 100;
    for (int i = 0; i < count; ++i) {
        const GuestFighter& guest = guests[i];
        // With unlessRecruited at 0 the guest's own mark decides: {character 12, slot 2, level 30}
        // is skipped once character 12 has been recruited.
        const int gate = guest.unlessRecruited != 0 ? guest.unlessRecruited : guest.character;
        if (roster.IsRecruited(gate)) continue;
        const CRosterRecord* record = roster.GetRecord(guest.character);
        // A missing record or a slot outside 0..kPartySlots-1 skips the guest and leaves that
        // slot's unit as it was.
        if (record == nullptr || guest.slot < 0 || guest.slot >= kPartySlots) continue;
        CRosterRecord copy = *record;
        copy.level = guest.level;
        for (int32_t& raises : copy.extraRaises) raises = kGuestRaises;
        copy.RecomputeStats(1);
        // The slot's earlier unit is deleted before its pointer is overwritten, since afterwards
        // nothing would still reach it.
        DeleteUnit(battle.units[guest.slot]);
        battle.units[guest.slot] = new CFriend(&copy, &battle, guest.slot);
        battle.units[guest.slot]->guest = 1;
    }
}

bool CEvent::StartEventBattle(int music, int retryMusic, const EventEnemy* enemies, int count, int kind,
                             int phaseStep, const GuestFighter* guests, int guestCount)
{
    const int f = Frame;
    // The dim rises 5 per frame: 100 at Frame 20, 255 from Frame 51 on.
    DimScreen(5 * f);
    System->StepTileWipe(1);
    // Only Frame 60 hands over, so this must be called on every frame of the phase, with Frame
    // counting up from 0.
    if (f != 60) return false;

    CBattleManager* battle = System->battle;
    System->sceneTimer = 0;
    System->PlayBgm(music);
    battle->battleBgm = retryMusic;
    System->sceneState = SCENE_BATTLE;
    // Party units are built first so that guests can replace them, and enemies come only after
    // both.
    battle->BuildPartyUnits();
    if (guestCount > 0) PlaceGuestFighters(*battle, *System->roster, guests, guestCount);
    for (int i = 0; i < count; ++i) {
        const EventEnemy& enemy = enemies[i];
        battle->CreateEnemy(enemy.slot, enemy.number, enemy.tier);
        // Only enemies in slots 12..16 are saved, into savedEnemies 0..4.
        if (enemy.slot >= 12 && enemy.slot <= 16) battle->savedEnemies[enemy.slot - 12] = enemy.number;
    }
    battle->battleKind = kind;
    for (int slot = 0; slot < kFormationSlots; ++slot)
        battle->savedFormation[slot] = System->roster->GetFormation(slot);
    // The script comes back from the battle in the next phase, starting at Frame 0.
    Phase += phaseStep;
    Frame = 0;
    return true;
}

void CEvent::ResumeAfterBattle(const int* bosses, int bossCount, int record, const char* line, int speaker,
                               PortraitChange portrait)
{
    const int f = Frame;
    // The dim is 395 on Frame 1 and reaches 0 on Frame 80.
    DimScreen(400 - 5 * f);
    // Frame 1 only: boss records and the floor music are set once per phase.
    if (f == 1) {
        ClearPortraits();
        DialogueOn = 0;
        CPartyRoster* roster = System->roster;
        const int value = record == kRecordAverageLevel ? roster->GetAverageLevel() : record;
        for (int i = 0; i < bossCount; ++i) {
            if (bosses[i] >= 0 && bosses[i] < kEnemyNumbers) roster->words[Word::DefeatCounts + bosses[i]] = value;
        }
        Labyrinth->PlayFloorBgm();
    }
    // Without a line, the script moves on by itself.
    if (line == nullptr) return;
    ShowLine(120, line, speaker, portrait);
}

void CEvent::DrawJoinBanner(int firstPhase, const char* line1, const char* line2, int bar, int plate, int step)
{
    // Out-of-range entries fall back to 1 and 2, which keeps the Images index inside 0..127.
    if (bar < 0 || bar >= 128) bar = 1;
    if (plate < 0 || plate >= 128) plate = 2;
    const int f = Frame;
    const int* tint = Labyrinth->FloorTint;
    const bool opening = Phase == firstPhase;
    // Only the opening and closing phases draw; in any other phase the banner does nothing.
    if (!opening && Phase != firstPhase + step) return;

    // The opening phase dims up to 175 by Frame 35. The closing phase falls 3 per frame from 175,
    // reaching 0 near Frame 58.
    DimScreen(opening ? System->Min(5 * f, 175) : 175 - 3 * f);

    // The plate only shows from Frame 17 of the opening phase, when 6 x Frame passes 100.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, opening ? 6 * f - 100 : 255 - 6 * f);
    SetDrawBright(tint[0], tint[1], tint[2]);
    DrawRotaGraph(400, 261, 1.0, 0.0, Images[plate], 1, 0);
    SetDrawBright(255, 255, 255);

    // The two bands come together over 40 frames and slide apart as the banner leaves.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, opening ? 6 * f : 320 - 6 * f);
    int upperX = 400;
    int lowerX = 400;
    // The opening bands start 40 px either side of centre and meet at Frame 40. The closing bands
    // move apart 1 px a frame.
    if (opening && f < 40) {
        upperX = 360 + f;
        lowerX = 440 - f;
    } else if (!opening) {
        upperX = 400 + f;
        lowerX = 400 - f;
    }
    DrawRotaGraph(upperX, 200, 1.0, 0.0, Images[bar], 1, 0);
    DrawRotaGraph(lowerX, 322, 1.0, kUpsideDown, Images[bar], 1, 0);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, opening ? 6 * f - 50 : 255 - 6 * f);
    DrawBannerLine(System, line1, 250);
    DrawBannerLine(System, line2, 268);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // Decide moves to the closing phase, with 120 as the bound. The closing phase ends by itself
    // on Frame 80.
    if (opening) {
        AdvanceOnConfirm(120, firstPhase + step);
    } else if (f >= 80) {
        Phase = firstPhase + 2 * step;
        Frame = 0;
    }
}

void CEvent::JoinRosterMember(int character)
{
    CPartyRoster* roster = System->roster;
    CRosterRecord* record = roster->GetRecord(character);
    // Characters outside 1..56, or without a record, are never recruited.
    if (record == nullptr || character < 1 || character > 56) return;
    int32_t& mark = roster->words[Word::recruitedFlags + character];
    // Any nonzero mark counts as recruited, so a repeat call leaves exp and skill points
    // untouched.
    if (mark != 0) return;
    mark = 1;
    // The newcomer has earned what the party has earned; its level stays as it was.
    record->exp = roster->Get64(Word::totalExp);
    record->skillPoints = 3;
}
