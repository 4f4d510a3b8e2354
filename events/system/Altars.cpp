// The corridor's sealed-item altars (93..97): one script; the members differ in the price of the
// seal, the grade promised and the lottery tier of the prize. A lucky altar opens for nothing.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/EventTexts.h"
#include "events/system/Chests.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"

namespace {

// Slots 3 and 4 are the ones kBar and kCounterPanel read back through Images.
constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"}, {3, "img1/System/ChoiceBar_L2.png"}, {4, "img3/Event/EventGraph22.png"}};
constexpr EventLayout kLayout = {DIM_DIALOGUE, kPictures, 3, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

// Image slot for the choice bar behind each row of the prompt.
constexpr int kBar = 3;
// Image slot for the panel behind each of the two counters.
constexpr int kCounterPanel = 4;
// The seal broken by force draws from the poorest lottery.
constexpr int kForcedTier = 0;

// Cursor positions 0 to 3 in Update's main prompt: pay the cost, spend a key, take by force,
// leave.
constexpr const char* kMainRows[4] = {
    "七星の護りを捧げて封印を解く",
    "無限の鍵を使って封印を解く",
    "捧げず無理やりぶん捕る",
    "そっとしておく",
};
// The two rows of the lucky prompt: 0 takes the prize for nothing, 1 leaves.
constexpr const char* kLuckyRows[2] = {"ありがたくアイテムを頂戴する", "そっとしておく"};

unsigned White()
{
    return GetColor(255, 255, 255);
}

}  // namespace

// Seal supplies the cost, grade text, tier and symbol that Update and DrawSeal read for this
// altar.
CSealedAltar::CSealedAltar(CEventManager* manager, int x, int y, int number, int param, const AltarSeal& seal)
    : Seal(seal)
{
    Attach(manager, x, y, number, param, 1, seal.symbol);
}

int CSealedAltar::Update()
{
    BeginFrame(kLayout);
    CLabyrinth& lab = *Labyrinth;
    CGameSystem& sys = *System;
    // Work[0] is the cursor shared with DrawSeal. Work[1] and Work[2] hold the prize that Open
    // splits.
    int& cursor = Work[0];
    const int f = Frame;
    switch (Phase) {
    case 0:
        if (f < 20) return 0;
        // A nonzero Param makes the altar lucky and sends it to the two-row prompt at 500.
        Phase = Param != 0 ? 500 : 100;
        Frame = 0;
        return 0;
    case 100:
        DrawSeal(false, 255);
        // Input is ignored for the first 10 frames while the prompt pops in.
        if (f < 10) return 0;
        if (sys.IsInputPressed(INPUT_UP)) {
            // Wraps within the four rows: up from 0 goes to 3.
            cursor = cursor == 0 ? 3 : cursor - 1;
            sys.PlaySe(sys.seSelect);
        } else if (sys.IsInputPressed(INPUT_DOWN)) {
            cursor = cursor == 3 ? 0 : cursor + 1;
            sys.PlaySe(sys.seSelect);
        } else if (sys.IsInputPressed(INPUT_DECIDE) && cursor == 0) {
            // The total of both budgets must cover the cost. Otherwise an error sound plays and
            // nothing is taken.
            if (lab.CorridorSteps + lab.CorridorBonusSteps < Seal.cost) {
                sys.PlaySe(sys.seError);
                return 0;
            }
            // The step budget pays first, then the wards won in battles.
            if (lab.CorridorSteps >= Seal.cost) {
                lab.CorridorSteps -= Seal.cost;
            } else {
                // With cost 30, 20 steps and 15 wards, the steps run out, so wards drop by 10 to 5
                // and steps become 0.
                lab.CorridorBonusSteps -= Seal.cost - lab.CorridorSteps;
                lab.CorridorSteps = 0;
            }
            Phase = 200;
            Frame = 0;
        } else if (sys.IsInputPressed(INPUT_DECIDE) && cursor == 1) {
            if (lab.CorridorKeys <= 0) {
                sys.PlaySe(sys.seError);
                return 0;
            }
            lab.CorridorKeys -= 1;
            Phase = 200;
            Frame = 0;
        } else if (sys.IsInputPressed(INPUT_DECIDE) && cursor == 2) {
            Phase = 300;
            Frame = 0;
        } else if (sys.IsInputPressed(INPUT_DECIDE) || sys.IsInputPressed(INPUT_CANCEL)) {
            return 1;
        }
        return 0;
    case 200:
    case 300:
    case 510:
        // The fade drops by 50 per frame, and 255 at frame 0 counts as a pop-in at alpha 0. Lucky
        // phase 510 then joins the paid path at 210.
        DrawSeal(Phase == 510, 255 - 50 * f);
        if (f >= 10) {
            Phase = Phase == 300 ? 310 : 210;
            Frame = 0;
        }
        return 0;
    case 210:
    case 310:
        // A forced opening draws from the poorest tier. A paid, keyed or lucky opening uses the
        // altar's own tier.
        if (FlashWhite()) Open(Phase == 310 ? kForcedTier : Seal.tier);
        return 0;
    case 220:
    case 230:
    case 320:
    case 330: {
        char line[256] = "";
        // If no line can be formatted, the notice is shown with no text.
        const bool shown = FormatChestLine(line, sizeof line, *this, ChestPiece{Work[1], Work[2]});
        if (!ShowNotice(Phase < 300 ? 220 : 320, shown ? line : nullptr, nullptr, nullptr, 0, 10, 60, 50)) return 0;
        // Any screen shake is cleared before returning 2, which marks an altar that gave its
        // prize.
        sys.shakeAmplitude = 0;
        return 2;
    }
    case 500:
        DrawSeal(true, 255);
        if (f < 10) return 0;
        if (sys.IsInputPressed(INPUT_UP) || sys.IsInputPressed(INPUT_DOWN)) {
            // With two rows, up and down both flip the cursor between 0 and 1.
            cursor = 1 - cursor;
            sys.PlaySe(sys.seSelect);
        } else if (sys.IsInputPressed(INPUT_DECIDE) && cursor == 0) {
            Phase = 510;
            Frame = 0;
        } else if (sys.IsInputPressed(INPUT_DECIDE) || sys.IsInputPressed(INPUT_CANCEL)) {
            return 1;
        }
        return 0;
    default: return 0;
    }
}

void CSealedAltar::Open(int tier)
{
    const int prize = Labyrinth->DrawTreasure(Labyrinth->Floor, tier);
    // The drawn prize packs two values as prize / 100 and prize % 100. For example, 1203 splits
    // into 12 and 3.
    Work[1] = prize / 100;
    Work[2] = prize % 100;
    ItemStock::Give(Work[1], Work[2], ItemStock::kDropCap);
}

void CSealedAltar::DrawSeal(bool lucky, int fade)
{
    CGameSystem& sys = *System;
    const CLabyrinth& lab = *Labyrinth;
    // fade 255 is the prompt popping in; below, the prompt fading out as the seal opens.
    const bool popIn = fade >= 255;
    DrawPromptFrame(popIn, popIn ? 255 : fade, 255);

    char cost[160];
    snprintf(cost, sizeof cost, "%s%d%s", GetEventText(TEXT_ALTAR_COST_BEFORE), Seal.cost,
             GetEventText(TEXT_ALTAR_COST_AFTER));
    const char* rows[4] = {GetEventText(Seal.grade), cost, GetEventText(TEXT_ALTAR_FORCE_1),
                           GetEventText(TEXT_ALTAR_FORCE_2)};
    if (lucky) {
        rows[1] = GetEventText(TEXT_ALTAR_LUCKY_1);
        rows[2] = GetEventText(TEXT_ALTAR_LUCKY_2);
        rows[3] = nullptr;
    }
    // While popping in, the text alpha rises by 50 per frame, clamped on the next line: frame 3
    // gives 150, and frame 6 gives 300, clamped to 255.
    const int a = popIn ? 50 * Frame : fade;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, a < 0 ? 0 : a > 255 ? 255 : a);
    for (int k = 0; k < 4; ++k) {
        if (rows[k] != nullptr) DrawFormatStringToHandle(128, 244 + 18 * k, White(), sys.font16, "%s", rows[k]);
    }

    // What the party can pay with; the wards won in battles count but are not shown.
    if (popIn) SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawGraph(0, 440, Images[kCounterPanel], 1);
    DrawFormatStringToHandle(380, 441, White(), sys.font32, "%s", "七星の護り 所持数");
    sys.DrawNumber(lab.CorridorSteps, 734, 429, DIGITS_L, 1);
    DrawGraph(0, 480, Images[kCounterPanel], 1);
    DrawFormatStringToHandle(380, 481, White(), sys.font32, "%s", "無限の鍵 所持数");
    sys.DrawNumber(lab.CorridorKeys, 734, 469, DIGITS_L, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    const char* const* bar = lucky ? kLuckyRows : kMainRows;
    const int count = lucky ? 2 : 4;
    for (int i = 0; i < count; ++i) {
        const int y = 340 + 22 * i;
        // The selected row shifts 24 pixels right and is drawn a second time additively to
        // highlight it.
        const int x = i == Work[0] ? 524 : 500;
        DrawGraph(x, y, Images[kBar], 1);
        if (i == Work[0]) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, y, Images[kBar], 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        DrawFormatStringToHandle(x + 24, y + 2, White(), sys.font16, "%s", bar[i]);
    }
}
