/*
 * Shared chest logic: RunTreasureChest drives the ordinary chest and the param-item chest through
 * a slide-in, a notice and a fade-out, with a rolling circle behind them. FormatChestLine builds
 * the message for one piece and GrantChestPiece pays it out, and the locked chest uses both as
 * well. The piece shown lives in Work[0] and Work[1]; it is loaded at the end of phase 0 and
 * granted only when phase 20 finishes.
 */
#include "events/system/Chests.h"

#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/Saturate.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"

namespace {

// Half a degree in radians: in phase 0 the angle goes from -30 degrees at frame 0 to 0 at frame
// 60, matching the upright circle of phase 10.
constexpr double kHalfDegree = 0.01745329 / 2;

// The chest's own dim: no portraits and no message box, a slower fade as it closes.
int ChestDim(const CEvent& event)
{
    if (event.Phase == 0) return event.System->Min(200, 10 * event.Frame);
    if (event.Phase == 20) return 200 - 4 * event.Frame;
    return 200;
}

void DrawWithAlpha(int x, int y, int picture, int alpha)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
    DrawGraph(x, y, picture, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawCircle(const CEvent& event, int x, double angle, int alpha)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
    DrawRotaGraph(x, 280, 1.0, angle, event.Labyrinth->pictures.BGCircle_Big, 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

// Item 0 is money; ids 1-200, 201-500, 501-800 and 801-1000 pick the kind label, and any other id,
// such as -1 or 1001, returns false. A missing database or name leaves the name empty, and a count
// of 1 drops the count from the line.
bool FormatChestLine(char* out, int size, const CEvent& event, ChestPiece piece)
{
    const int i = piece.item;
    const int n = piece.count;
    if (i == 0) {
        snprintf(out, size, "%d銭 手に入れた！", n);
        return true;
    }
    const char* kind = nullptr;
    if (i >= 1 && i <= 200) kind = "メイン装備";
    else if (i >= 201 && i <= 500) kind = "サブ装備";
    else if (i >= 501 && i <= 800) kind = "素材アイテム";
    else if (i >= 801 && i <= 1000) kind = "特殊アイテム";
    if (kind == nullptr) return false;
    const CItemDatabase* items = event.System->items;
    const char* name = items != nullptr && items->name[i] != nullptr ? items->name[i] : "";
    if (n == 1)
        snprintf(out, size, "%s「%s」を手に入れた！", kind, name);
    else
        snprintf(out, size, "%s「%s」を %d個 手に入れた！", kind, name, n);
    return true;
}

void GrantChestPiece(CEvent& event, ChestPiece piece)
{
    // Money is added as a 64-bit sum, so large counts are not capped here.
    if (piece.item == 0) {
        event.System->roster->Add64(Word::money, piece.count);
        return;
    }
    event.GiveItem(piece.item, piece.count);
}

int RunTreasureChest(CEvent& event, bool variant)
{
    static constexpr EventPicture kPictures[] = {
        {0, "img1/Event/ItemBase1.png"}, {1, "img1/Event/Tresure1.png"}, {2, "img1/Event/Alert.png"}};
    static constexpr EventLayout kLayout = {DIM_NONE, kPictures, 3, {-1, -1, -1}, 0, 1, {-1, 0, 0}, -1, -1};
    event.BeginFrame(kLayout);
    DimScreen(ChestDim(event));

    const int f = event.Frame;
    // Read at the top of every call; in phase 0 the value is stale but not used.
    ChestPiece piece = {event.Work[0], event.Work[1]};
    char line[256] = "";
    bool hasLine = false;
    switch (event.Phase) {
    case 0:
        // The circle rolls in from the left, the chest slides in after it.
        DrawCircle(event, 260 + f, (f - 60) * kHalfDegree, 4 * f + 15);
        DrawWithAlpha(f - 60, 0, event.Images[0], 13 * (f - 40));
        DrawWithAlpha(f - 60, 0, event.Images[1], 13 * (f - 40));
        if (f < 60) return 0;
        event.Phase = 10;
        event.Frame = 0;
        // The variant sets no flag, and in phase 20 it places no marker and counts no chest.
        if (variant) {
            event.Work[0] = event.Param;
            event.Work[1] = 1;
        } else {
            // The chest counts as opened from here: leaving now would not give it twice.
            if (event.Param >= 0 && event.Param < kEventFlags) event.Manager->eventFlags[event.Param] = 2;
            ChestPiece contents = FindChestContents(event.Param);
            event.Work[0] = contents.item;
            event.Work[1] = contents.count;
        }
        return 0;
    case 10:
        DrawRotaGraph(320, 280, 1.0, 0.0, event.Labyrinth->pictures.BGCircle_Big, 1, 0);
        DrawGraph(0, 0, event.Images[0], 1);
        DrawGraph(0, 0, event.Images[1], 1);
        // Rebuilt each frame because the line buffer is local.
        hasLine = FormatChestLine(line, sizeof line, event, piece);
        event.DrawNoticePanel(2, 50 * f, hasLine ? line : nullptr);
        event.AdvanceOnConfirm(10, 20);
        return 0;
    case 20:
        DrawCircle(event, 320 + f, f * kHalfDegree, 240 - 4 * f);
        DrawWithAlpha(f, 0, event.Images[0], 255 - 12 * f);
        DrawWithAlpha(f, 0, event.Images[1], 255 - 12 * f);
        hasLine = FormatChestLine(line, sizeof line, event, piece);
        event.DrawNoticePanel(2, 255 - 50 * f, hasLine ? line : nullptr);
        if (f < 60) return 0;
        // The grant comes only after the 60-frame fade, so leaving earlier gives nothing.
        GrantChestPiece(event, piece);
        if (!variant) {
            AddSaturating(event.System->roster->words[Word::chestsOpened], 1);
            event.Manager->PlaceEvent(7, event.CellX, event.CellY, 0);
        }
        event.System->shakeAmplitude = 0;
        return 2;
    default:
        return 0;
    }
}
