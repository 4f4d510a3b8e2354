// Buff light of the corridor's rest floor: tells what touching it would do and asks; taking it
// puts out every light of the floor, so the party gets one of the four.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
// The offer opens with No chosen.
constexpr EventLayout kLayout = {DIM_DIALOGUE, kPictures, 1, {-1, -1, -1}, 1, 1, {-1, 0, 0}, 1, -1};

// From this corridor level on the light still works but no longer shows itself.
constexpr int kFadedLightLevel = 57;

constexpr const char* kFloorsLine = "この光に触れると、以後%d階層の間";
constexpr const char* kQuestion = "この光に触りますか？";
constexpr const char* kPartyLines[3] = {
    "味方全員の攻撃と防御が%d％上昇するようだ。",
    "味方全員の魔力と精神が%d％上昇するようだ。",
    "味方全員の敏捷が%d％上昇するようだ。",
};
constexpr const char* kBattleLines[3] = {
    "戦闘で得られる経験値が%d％上昇するようだ。",
    "戦闘後の獲得金額が%d％上昇するようだ。",
    "戦闘後のアイテムドロップ率が%d％上昇するようだ。",
};

// What a param promises: the buff kind it writes (-1 none), for how many floors and how much.
struct LightEffect {
    int kind;
    int floors;
    int value;
};

LightEffect EffectOf(int param)
{
    const int c = param / 10000;
    const int h = param % 1000 / 100;
    const int V = param % 100;
    const int N = param % 10000 / 1000;
    switch (c) {
    case 1: return {h >= 1 && h <= 3 ? h - 1 : -1, N, V};
    case 2: return {h >= 1 && h <= 3 ? h + 2 : -1, N, V};
    case 3: return {6, param % 100 / 10, param % 10};
    case 4: return {7, h, V};
    case 7: return {8, h, V};
    default: return {-1, 0, V};
    }
}

// MP (or TP) of every formation member up by percent of its maximum, held at the maximum.
void RestoreShare(CPartyRoster& roster, bool tp, int percent)
{
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int member = roster.GetFormation(slot);
        CRosterRecord* record = member != 0 ? roster.GetRecord(member) : nullptr;
        if (record == nullptr) continue;
        int64_t& value = tp ? record->tp : record->mp;
        const int64_t most = record->stats[tp ? StatMaxTp : StatMaxMp];
        value += most * percent / 100;
        if (value > most) value = most;
    }
}

}  // namespace

CEvent25::CEvent25(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 53);
}

int CEvent25::Update()
{
    BeginFrame(kLayout);
    switch (Phase) {
    case 0:
        WaitFrames(20);
        return 0;
    case 10: {
        char rows[3][160] = {"", "", ""};
        FormatOffer(rows);
        return RunYesNoBanner(rows[0], rows[1][0] != '\0' ? rows[1] : nullptr, rows[2][0] != '\0' ? rows[2] : nullptr,
                              20);
    }
    case 20:
        if (FlashWhite(5, 735, 100)) Take();
        return 0;
    case 30: {
        const bool shown = Labyrinth->Floor < kFadedLightLevel;
        DrawNoticePanel(0, 50 * Frame, GetEventText(shown ? TEXT_LIGHT_TAKEN : TEXT_LIGHT_VANISHED));
        AdvanceOnConfirm(10);
        return 0;
    }
    case 40: return Frame >= 20 ? 1 : 0;
    default: return 0;
    }
}

void CEvent25::FormatOffer(char rows[3][160]) const
{
    const int c = Param / 10000;
    const int h = Param % 1000 / 100;
    const LightEffect e = EffectOf(Param);
    char* r0 = rows[0];
    char* r1 = rows[1];
    char* r2 = rows[2];
    const size_t n = 160;
    switch (c) {
    case 1:
    case 2: {
        const char* const* lines = c == 1 ? kPartyLines : kBattleLines;
        snprintf(r0, n, kFloorsLine, e.floors);
        if (h >= 1 && h <= 3) snprintf(r1, n, lines[h - 1], e.value);
        snprintf(r2, n, "%s", kQuestion);
        break;
    }
    case 3:
        snprintf(r0, n, kFloorsLine, e.floors);
        snprintf(r1, n, "戦闘終了時に味方全員のＭＰが%d回復するようになるようだ。", e.value);
        snprintf(r2, n, "%s", kQuestion);
        break;
    case 4:
        snprintf(r0, n, kFloorsLine, e.floors);
        snprintf(r1, n, "%d％の確率で戦闘終了時のTP消費を無効化できるようだ。", e.value);
        snprintf(r2, n, "%s", kQuestion);
        break;
    case 5:
        snprintf(r0, n, "この光に触れると、味方全員のMPが%d％回復するようだ。", e.value);
        snprintf(r1, n, "%s", kQuestion);
        break;
    case 6:
        snprintf(r0, n, "この光に触れると、味方全員のTPが%d％回復するようだ。", e.value);
        snprintf(r1, n, "%s", kQuestion);
        break;
    case 7:
        snprintf(r0, n, kFloorsLine, e.floors);
        snprintf(r1, n, "エンカウント率の上昇度合が%d％抑制されるようだ。", e.value);
        snprintf(r2, n, "%s", kQuestion);
        break;
    default:
        // A light no lottery makes: it asks, and taking it only puts the lights out.
        snprintf(r0, n, "%s", kQuestion);
        break;
    }
}

void CEvent25::Take()
{
    // The running light is a copy; the placed ones, this light's own among them, all go out.
    for (CEvent*& slot : Manager->placedEvents) {
        if (slot == nullptr || slot->Number != Number) continue;
        DeleteEvent(slot);
        slot = nullptr;
    }
    const LightEffect e = EffectOf(Param);
    if (e.kind >= 0) Labyrinth->FloorBuffs[e.kind] = FloorBuff{e.floors, e.value};
    const int c = Param / 10000;
    if (c == 5 || c == 6) RestoreShare(*System->roster, c == 6, e.value);
}
