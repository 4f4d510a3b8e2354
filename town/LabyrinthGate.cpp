// The labyrinth gate: the list of opened warp points and the departure to the chosen one.
#include <cstdio>
#include <cstring>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/Saturate.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "town/CTown.h"

namespace {

// Warp ids that WarpLabel labels with the second stratum format instead of the plain one.
constexpr int kAnnexIds[] = {826, 934, 935, 1023, 1024, 1128, 1129, 1351, 1418, 1513, 1514, 1616};

struct AreaWord {
    int id;
    const char* word;
};

// Matched by exact warp id. No id appears twice, so the lookup finds at most one word.
constexpr AreaWord kAreaWords[] = {
    {202, "中央部"},   {302, "中央部"},   {602, "中央部"},   {1502, "中央部"},   {1603, "中央部"},
    {4902, "中央部"},  {402, "北東部"},   {1503, "北東部"},  {502, "南部"},      {802, "南部"},
    {1902, "南部"},    {702, "南東部"},   {4903, "南東部"},  {1002, "南西部"},   {1202, "西部"},
    {1203, "東部"},    {1402, "東部"},    {1204, "最深部"},  {2003, "最深部"},   {935, "最深部"},
    {1514, "最深部"},  {1401, "中央東部"}, {2002, "中央東部"}, {1403, "中央西部"}, {2001, "中央西部"},
    {1602, "北西部"},  {1802, "北部"},    {1023, "中間部"},  {1129, "中間部"},   {4901, "スイッチ前"},
};

// Index 0 is empty, so the table covers numerals 1 to 21.
constexpr const char* kNumerals[22] = {"",     "一",   "二",   "三",   "四",   "五",     "六",     "七",
                                       "八",   "九",   "十",   "十一", "十二", "十三",   "十四",   "十五",
                                       "十六", "十七", "十八", "十九", "二十", "二十一"};

const char* Numeral(int n)
{
    // Out of range gives an empty string rather than reading past the table.
    return n >= 1 && n <= 21 ? kNumerals[n] : "";
}

bool IsAnnex(int id)
{
    for (int annex : kAnnexIds) {
        if (annex == id) return true;
    }
    return false;
}

}  // namespace

// The floor is the id divided by 100. Floors 47 to 50 are numbered in reverse: 4902 gives floor 49
// and Numeral(2). Annex ids use the second format, and an area word is appended when one is found.
// snprintf truncates to size.
void WarpLabel(int warpId, char* out, int size)
{
    if (warpId == 0) {
        snprintf(out, size, "Velmoraに戻る");
        return;
    }
    const int floor = warpId / 100;
    char stratum[64];
    if (floor >= 47 && floor <= 50) snprintf(stratum, sizeof stratum, "zu地下第%s層", Numeral(51 - floor));
    else if (IsAnnex(warpId)) snprintf(stratum, sizeof stratum, "第%s階層追加構造", Numeral(floor));
    else snprintf(stratum, sizeof stratum, "第%s階層", Numeral(floor));
    const char* area = nullptr;
    for (const AreaWord& a : kAreaWords) {
        if (a.id == warpId) area = a.word;
    }
    if (area != nullptr) snprintf(out, size, "%s %sへ", stratum, area);
    else snprintf(out, size, "%sへ", stratum);
}

// Both gates call this before loading a floor, so counters from an earlier run do not carry into
// the next.
void CTown::PrepareDeparture()
{
    CLabyrinth& lab = *labyrinth;
    lab.LabyrinthState = 0;
    for (FloorBuff& buff : lab.FloorBuffs) buff = FloorBuff{0, 0};
    lab.CorridorSteps = 0;
    lab.CorridorBonusSteps = 0;
    lab.CorridorStepLimit = 0;
    lab.CorridorTokens = 0;
    lab.CorridorRestCount = 0;
    lab.CorridorKeys = 0;
    lab.FState = 0;
}

void CTown::UpdateLabyrinthGate()
{
    CGameSystem& s = *system;
    switch (GateState) {
    case 0:
        // The warp list is built once, on the first frame of the opening fade, because the test is
        // an equality.
        if (s.sceneTimer == 1) BuildWarpList();
        if (s.sceneTimer > 19) {
            s.sceneTimer = 0;
            GateState = 1;
        }
        break;
    case 1:
        // Up moves the cursor, then the scroll. From the very top it wraps to the last entry: on
        // the cursor alone when the list fits in 16 rows, otherwise with cursor 15 and the scroll
        // set so that 15 + scroll is the last entry.
        if (s.IsInputPressed(INPUT_UP)) {
            if (WarpCursor >= 1) WarpCursor -= 1;
            else if (WarpScroll >= 1) WarpScroll -= 1;
            else if (WarpListLast <= 15) WarpCursor = WarpListLast;
            else {
                WarpCursor = 15;
                WarpScroll = WarpListLast - 15;
            }
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DOWN)) {
            // Down from the last entry wraps to the top in both the short and the scrolling case.
            if (WarpListLast <= 15) WarpCursor = WarpCursor == WarpListLast ? 0 : WarpCursor + 1;
            else if (WarpCursor < 15) WarpCursor += 1;
            else if (WarpCursor + WarpScroll == WarpListLast) WarpCursor = WarpScroll = 0;
            else WarpScroll += 1;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_CANCEL) ||
                   (s.IsInputPressed(INPUT_DECIDE) && WarpList[WarpCursor + WarpScroll] == 0)) {
            GateState = 2;
            s.sceneTimer = 0;
            s.PlaySe(s.seCancel);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            // Departure plays no sound here; the fade runs for 120 frames first.
            GateState = 10;
            s.sceneTimer = 0;
        }
        break;
    case 2:
        if (s.sceneTimer == 30) {
            s.PlayBgm(BGM_TOWN);
            LeavePlace();
            GateState = WarpCursor = WarpScroll = 0;
        }
        break;
    case 10:
        if (s.sceneTimer >= 120) {
            s.sceneTimer = 0;
            s.sceneState = SCENE_LABYRINTH;
            PrepareDeparture();
            labyrinth->EndlessMode = 0;
            // PrepareDeparture and EndlessMode = 0 come first, so the warp starts from a cleared,
            // non-endless labyrinth.
            WarpToPoint(WarpList[WarpCursor + WarpScroll]);
            for (int i = 0; i < 12; ++i) {
                roster->words[Word::EntryFormation + i] = roster->words[Word::PartyFormation + i];
            }
            // A beaten field boss stays away for thirteen departures, the floor just loaded included.
            for (int8_t& countdown : labyrinth->FieldBossCooldown) {
                if (countdown > 0) countdown -= 1;
            }
            // Counts each departure through the gate.
            AddSaturating(roster->words[Word::labyrinthEntries], 1);
            labyrinth->TallyExp = 0;
            labyrinth->TallyMoney = 0;
            labyrinth->TallyItems = 0;
            // frameCounter is saved before LeavePlace and restored after it, so the value it holds
            // at departure survives the call.
            const int keepFrames = frameCounter;
            LeavePlace();
            frameCounter = keepFrames;
            GateState = WarpCursor = WarpScroll = 0;
        }
        break;
    default: GateState = 0; break;
    }
}

void CTown::DrawLabyrinthGate()
{
    CGameSystem& s = *system;
    const int f = frameCounter;
    const int t = s.sceneTimer;
    FacilityBackdrop();
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    s.DrawSprite(0, 24, CursorBack, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    s.DrawSprite(382, 63, CirclePanorama[6], 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 8 * f > 255 ? 255 : 8 * f);
    s.DrawSprite(s.Max(0, 60 - 2 * f), 0, LocationName, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // At most 16 rows (0 to 15) are drawn. A negative WarpListLast draws none.
    const int rows = WarpListLast < 15 ? WarpListLast : 15;
    for (int i = 0; i <= rows; ++i) {
        const int x = i == WarpCursor ? 60 : 36;
        DrawGraph(x, 64 + 22 * i, s.choiceBarL[6], 1);
        if (i == WarpCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, 64 + 22 * i, s.choiceBarL[6], 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        const int index = i + WarpScroll;
        // An index outside the array reads as id 0.
        const int id = index >= 0 && index < kWarpListSize ? WarpList[index] : 0;
        // Ids from 3600 up and from 2100 up get two different tints; lower ids stay untinted.
        if (id >= 3600) SetDrawBright(192, 128, 255);
        else if (id >= 2100) SetDrawBright(128, 240, 255);
        char label[96];
        WarpLabel(id, label, sizeof label);
        DrawFormatStringToHandle(x + 20, 66 + 22 * i, GetColor(255, 255, 255), s.font16, "%s", label);
        SetDrawBright(255, 255, 255);
    }

    SetDrawBright(150, 255, 255);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    DrawFrontRowBar(*roster, 150, 255, 255);
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, GetColor(255, 255, 255), s.font16, "%s", "冒険に出発する");

    int fade = -1;
    if (GateState == 0) fade = 300 - 15 * t;
    if (GateState == 2) fade = 15 * t;
    // The departure fade reaches 254 at t = 113 (226 + 28) and is capped at 255 from t = 114, just
    // before the 120-frame departure.
    if (GateState == 10) fade = 2 * t + t / 4;
    if (fade >= 0) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, fade > 255 ? 255 : fade);
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}
