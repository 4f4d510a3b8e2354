// Pit: asks, fades, and drops the party to the floor of its code. In the endless corridor it is
// the way out of every maze level and of the rest floor; the pit of code 4701 ends the play.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "events/CEventManager.h"
#include "events/EventTexts.h"
#include "events/system/Stairs.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/ItemTexts.h"

namespace {

// Destinations by code: floor, cell and facing.
constexpr StairRow kPits[] = {
    {4501, 44, 65, 64, 2}, {4502, 44, 90, 60, 8}, {4503, 44, 31, 60, 2},
    {4601, 45, 69, 64, 1}, {4602, 45, 55, 75, 1},
    {4801, 47, 60, 46, 4}, {4802, 47, 31, 60, 2}, {4803, 47, 31, 52, 2}, {4804, 47, 31, 30, 2},
    {4805, 47, 49, 34, 1}, {4806, 47, 56, 31, 4}, {4807, 47, 76, 31, 4}, {4808, 47, 88, 30, 8},
    {4809, 47, 87, 59, 8}, {4810, 47, 56, 43, 1}, {4811, 47, 55, 46, 8},
    {4901, 48, 59, 65, 2},
    {5001, 49, 37, 59, 4}, {5002, 49, 37, 71, 1}, {5003, 49, 84, 32, 4}, {5004, 49, 53, 65, 2},
    {110, 50, 51, 44, 4},  // the hole of floor 1
};

// The code that leads to the ending instead of a floor.
constexpr int kEndingCode = 4701;

// The level's treasure: while one of these altars is left, the exit pays no bonus.
constexpr int kFirstAltar = 93;
constexpr int kLastAltar = 97;
constexpr int kBonusItem = 862;

constexpr int kRestArrivalX = 60;
constexpr int kRestArrivalY = 67;

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}, {1, "img3/Event/EventT.png"}};
// No portraits and no box; the first call presets Yes on the shared prompt cursor.
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 2, {-1, -1, -1}, 0, 1, {-1, 0, 0}, 0, -1};

constexpr const char* kQuestion = "飛び込んでみますか？";

}  // namespace

const StairRow* FindPitDestination(int code)
{
    return FindStair(kPits, code);
}

CEvent15::CEvent15(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 2, 20);
}

void CEvent15::DrawFadingPrompt()
{
    DrawPromptAtRest(GetEventText(TEXT_PIT_PROMPT), kQuestion, nullptr, 0);
    DimScreen(5 * Frame);
}

int CEvent15::Update()
{
    BeginFrame(kLayout);
    CLabyrinth& lab = *Labyrinth;
    switch (Phase) {
    case 0:
        Phase = 1;
        Frame = 0;
        return 0;
    case 1: {
        // Yes leads on by where the pit stands: an ordinary floor, a maze level, the rest floor.
        const int yes = lab.EndlessMode == 0 ? 10 : lab.EndlessMode == 1 ? 100 : lab.EndlessMode == 2 ? 200 : 1;
        return RunYesNoPrompt(GetEventText(TEXT_PIT_PROMPT), kQuestion, nullptr, 0, yes);
    }
    case 10:
        DrawFadingPrompt();
        if (Frame < 60) return 0;
        if (Param == kEndingCode) {
            Phase = 5000;
            Frame = 0;
            return 0;
        }
        return TakeFloorExit(*this, FindPitDestination(Param), false);
    case 100: {
        DrawPromptAtRest(GetEventText(TEXT_PIT_PROMPT), kQuestion, nullptr, 0);
        bool altarLeft = false;
        for (const CEvent* e : Manager->placedEvents) {
            altarLeft = altarLeft || (e != nullptr && e->Number >= kFirstAltar && e->Number <= kLastAltar);
        }
        Phase = altarLeft ? 120 : 110;
        Frame = 0;
        return 0;
    }
    case 110: {
        DrawPromptAtRest(GetEventText(TEXT_PIT_PROMPT), kQuestion, nullptr, 0);
        char line[128];
        snprintf(line, sizeof line, "%s%s", GetItemText(kBonusItem).name, GetEventText(TEXT_PIT_BONUS));
        DrawPromptPopIn("階層内の宝箱全回収ボーナス！", line);
        if (Frame >= 10 && System->IsInputPressed(INPUT_DECIDE)) {
            GiveItem(kBonusItem, 1);
            System->PlaySe(System->seDecide);
            Phase = 120;
            Frame = 0;
        }
        return 0;
    }
    case 120:
        DrawFadingPrompt();
        return Frame < 60 ? 0 : LeaveMazeLevel();
    case 200:
        DrawFadingPrompt();
        return Frame < 60 ? 0 : LeaveRestFloor();
    case 5000:
        DrawGraph(0, 0, Images[1], 1);
        DimScreen(300 - 3 * Frame);
        if (Frame >= 120 && (System->IsInputPressed(INPUT_DECIDE) || System->IsInputPressed(INPUT_CANCEL))) {
            Phase = 5010;
            Frame = 0;
        }
        return 0;
    case 5010:
        DrawGraph(0, 0, Images[1], 1);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 2 * Frame);
        DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        // The event stays the running one until the next start replaces it; the game goes on
        // from the title's menu.
        if (Frame == 150) System->title->ReturnToTitle();
        return 0;
    default: return 0;
    }
}

int CEvent15::LeaveMazeLevel()
{
    CLabyrinth& lab = *Labyrinth;
    // One floor of every buff is used up; a buff with none left ends here.
    for (FloorBuff& buff : lab.FloorBuffs) {
        if (buff.floorsLeft < 1) continue;
        buff.floorsLeft -= 1;
        if (buff.floorsLeft == 0) buff.value = 0;
    }
    lab.EndlessMode = 2;
    lab.PosX = kRestArrivalX;
    lab.PosY = kRestArrivalY;
    lab.LoadEndlessRestFloor(lab.Floor);
    lab.EnemyLv = lab.ComputeEndlessLevel(lab.Floor, 0);
    lab.EncounterGauge = 0;
    lab.EncounterFactor = 0;
    lab.LabyrinthState = 0;
    System->sceneTimer = 0;
    lab.RevealAround(lab.PosX, lab.PosY);
    return 1;
}

int CEvent15::LeaveRestFloor()
{
    CLabyrinth& lab = *Labyrinth;
    lab.EndlessMode = 1;
    int32_t& deepest = Manager->roster->words[Word::corridorLevel];
    if (deepest < lab.Floor) deepest = lab.Floor;
    if (lab.Floor < kLastCorridorLevel) lab.Floor += 1;
    lab.LoadEndlessFloor(lab.Floor);
    lab.GenerateMaze(lab.Floor);
    lab.EnemyLv = lab.ComputeEndlessLevel(lab.Floor, lab.CorridorRestCount);
    lab.EncounterGauge = 0;
    lab.LabyrinthState = 0;
    System->sceneTimer = 0;
    lab.RevealAround(lab.PosX, lab.PosY);
    return 1;
}
