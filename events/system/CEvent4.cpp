// The locked chest: without a chest key it stays shut; with one, and the player's yes, it opens
// and hands out its contents one at a time.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/Saturate.h"
#include "events/CEventManager.h"
#include "events/EventTexts.h"
#include "events/system/Chests.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"

namespace {

// Item id whose stock count decides, on the first call only, whether the chest takes the asking
// path; one is taken from the stock when the player says yes.
constexpr int kChestKey = 801;
// Pairs live at Work[10 * k] and Work[10 * k + 1] for k below kLockedChestPieces, so they reach at
// most Work[71] and never touch this entry.
constexpr int kShownPiece = 1000;  // Work entry of the pair being shown

constexpr EventPicture kPictures[] = {{0, "img1/Event/ItemBase1.png"},
                                      {1, "img1/Event/Tresure2.png"},
                                      {2, "img1/Event/Alert.png"},
                                      {3, "img1/Event/Tresure3.png"}};
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 4, {-1, -1, -1}, 0, 1, {-1, 0, 0}, 1, -1};

// Dims to 200 over the first 20 frames of the opening phases (10 per frame, capped), drops by 4
// per frame in the closing phases 20 and 300, and holds 200 in between.
int LockedDim(const CEvent& event)
{
    if (event.Phase == 0 || event.Phase == 100) return event.System->Min(200, 10 * event.Frame);
    if (event.Phase == 20 || event.Phase == 300) return 200 - 4 * event.Frame;
    return 200;
}

void DrawWithAlpha(int x, int y, int picture, int alpha)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
    DrawGraph(x, y, picture, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// Trusts Work[kShownPiece] as an index; case 200 checks it against kLockedChestPieces before
// phases 210 and 220 use it.
ChestPiece ShownPiece(const CEvent& event)
{
    const int k = event.Work[kShownPiece];
    return {event.Work[10 * k], event.Work[10 * k + 1]};
}

}  // namespace

CEvent4::CEvent4(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 2, 4);
}

int CEvent4::Update()
{
    const bool first = Phase == 0 && Frame == 0;
    BeginFrame(kLayout);
    // The key count is read once: with a key the chest takes the path that asks.
    if (first && ItemStock::count[kChestKey] >= 1) Phase = 100;
    DimScreen(LockedDim(*this));

    const int f = Frame;
    const char* locked = GetEventText(TEXT_CHEST_LOCKED);
    const char* shut = GetEventText(TEXT_CHEST_CANNOT_OPEN);
    const char* useKey = GetEventText(TEXT_CHEST_USE_KEY);
    char line[256] = "";
    switch (Phase) {
    case 0:
    case 100:
        // Both pictures slide from x = -60 to 0 over 60 frames while their alpha climbs from frame
        // 25, e.g. frame 40 gives alpha 150.
        DrawWithAlpha(f - 60, 0, Images[0], 10 * (f - 25));
        DrawWithAlpha(f - 60, 0, Images[1], 10 * (f - 25));
        if (f >= 60) {
            // Adding 10 sends phase 0 to the locked notice (10) and phase 100 to the key prompt
            // (110), so one opening serves both paths.
            Phase += 10;
            Frame = 0;
        }
        return 0;
    case 10:
        DrawGraph(0, 0, Images[0], 1);
        DrawGraph(0, 0, Images[1], 1);
        DrawNoticePanel(2, 50 * f, locked, shut);
        AdvanceOnConfirm(10, 20);
        return 0;
    case 20:
        DrawWithAlpha(f, 0, Images[0], 255 - 12 * f);
        DrawWithAlpha(f, 0, Images[1], 255 - 12 * f);
        DrawNoticePanel(2, 255 - 50 * f, locked, shut);
        if (f < 60) return 0;
        // Ends without setting the flag or placing a marker, so the chest stays locked for a later
        // visit.
        System->shakeAmplitude = 0;
        return 1;
    case 110: {
        DrawGraph(0, 0, Images[0], 1);
        DrawGraph(0, 0, Images[1], 1);
        // The phase is kept so that a change made by the prompt, whose yes leads to 120, can be
        // seen and the key taken on that one frame only.
        const int phase = Phase;
        const int result = RunYesNoPrompt(locked, useKey, nullptr, 0, 120, -1, 2);
        if (Phase != phase) ItemStock::count[kChestKey] -= 1;  // spent on the yes, before the lock opens
        return result;
    }
    case 120:
        DrawGraph(0, 0, Images[0], 1);
        DrawGraph(0, 0, Images[1], 1);
        // The prompt fades out over 10 frames (255 - 50 * f reaches 5 at f = 10).
        DrawPromptAtRest(locked, useKey, nullptr, 0, 2, 255 - 50 * f);
        if (f >= 10) {
            Phase = 130;
            Frame = 0;
        }
        return 0;
    case 130:
        DrawGraph(0, 0, Images[0], 1);
        // Cross-fades from the shut chest to the open one; at frame 30 the contents are loaded.
        DrawWithAlpha(0, 0, Images[1], 255 - 20 * f);
        DrawWithAlpha(0, 0, Images[3], 20 * f);
        if (f >= 30) {
            ChestPiece pieces[kLockedChestPieces];
            // Only the first n pairs are written; phase 200 takes a (0, 0) pair, or the eighth
            // index, as the end of the list.
            const int n = FindLockedChestContents(Param, pieces);
            for (int k = 0; k < n; ++k) {
                Work[10 * k] = pieces[k].item;
                Work[10 * k + 1] = pieces[k].count;
            }
            Phase = 200;
            Frame = 0;
        }
        return 0;
    case 200: {
        DrawGraph(0, 0, Images[0], 1);
        DrawGraph(0, 0, Images[3], 1);
        const ChestPiece piece = ShownPiece(*this);
        // A money piece of count 0 reads as (0, 0) and so also ends the list.
        const bool empty = Work[kShownPiece] >= kLockedChestPieces || (piece.item == 0 && piece.count == 0);
        Phase = empty ? 300 : 210;
        Frame = 0;
        return 0;
    }
    case 210:
        DrawGraph(0, 0, Images[0], 1);
        DrawGraph(0, 0, Images[3], 1);
        // An item id outside 0..1000 gives no line, yet phase 220 still grants the piece.
        DrawNoticePanel(2, 50 * f, FormatChestLine(line, sizeof line, *this, ShownPiece(*this)) ? line : nullptr);
        AdvanceOnConfirm(10, 220);
        return 0;
    case 220:
        DrawGraph(0, 0, Images[0], 1);
        DrawGraph(0, 0, Images[3], 1);
        DrawNoticePanel(2, 255 - 50 * f,
                        FormatChestLine(line, sizeof line, *this, ShownPiece(*this)) ? line : nullptr);
        if (f >= 10) {
            // Each piece is granted at the end of its fade, then the index moves on and phase 200
            // chooses again, one loop per piece.
            GrantChestPiece(*this, ShownPiece(*this));
            Phase = 200;
            Frame = 0;
            Work[kShownPiece] += 1;
        }
        return 0;
    case 300:
        DrawWithAlpha(0, 0, Images[0], 255 - 5 * f);
        DrawWithAlpha(0, 0, Images[3], 255 - 7 * f);
        if (f < 60) return 0;
        // Event 8 takes this cell as the emptied-locked-chest marker; the flag is set only for a
        // param inside eventFlags.
        Manager->PlaceEvent(8, CellX, CellY, 0);
        AddSaturating(System->roster->words[Word::chestsOpened], 1);
        AddSaturating(System->roster->words[Word::lockedChestsOpened], 1);
        if (Param >= 0 && Param < kEventFlags) Manager->eventFlags[Param] = 2;
        System->shakeAmplitude = 0;
        return 2;
    default:
        return 0;
    }
}
