// The panel with the minimap in the top-right corner and the whole-floor map view.
#include <algorithm>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "labyrinth/LabyrinthScreen.h"

using namespace labscreen;

namespace {

// The icon of an armed event at its map point, by its symbol kind.
void DrawEventIcon(const CLabyrinth& lab, int kind, int ex, int ey)
{
    // m is the minimap picture table; the icons below draw only its slots 4, 5 and 6, each scaled
    // by 1.5 and centred just off the event's map point.
    const int* m = lab.pictures.MiniMap;
    switch (kind) {
    case 1:
    case 2:
        // Kinds 1 and 2 draw m[4] twice, the second time in multiply blend over the first, then
        // add m[6] on top, turned half a turn for kind 2.
        DrawRotaGraph(ex, ey + 1, 1.5, 0.0, m[4], 1);
        SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
        DrawRotaGraph(ex, ey + 1, 1.5, 0.0, m[4], 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        DrawRotaGraph(ex - 1, ey - 6, 1.5, kind == 1 ? 0.0 : 3.1415922, m[6], 1);
        break;
    case 3:
    case 4:
    case 7:
        // Kind 7 tints the base purple while kinds 3 and 4 tint it green; brightness goes back to
        // white before the m[5] piece, so that piece keeps its own colours.
        if (kind == 7) {
            SetDrawBright(200, 0, 255);
        } else {
            SetDrawBright(0, 255, 128);
        }
        DrawRotaGraph(ex - 1, ey + 1, 1.5, 0.0, m[4], 1);
        SetDrawBright(255, 255, 255);
        DrawRotaGraph(ex, ey - 5, 1.5, 0.0, m[5], 1);
        break;
    case 8:
        SetDrawBright(200, 0, 255);
        DrawRotaGraph(ex - 1, ey + 1, 1.5, 0.0, m[4], 1);
        SetDrawBright(255, 255, 255);
        break;
    // Kinds 9 and 10 draw nothing, so an armed event of those kinds leaves no mark on either map.
    case 9:
    case 10:
        break;
    // Any other kind, 0 included, gets a red base, repeated at half strength in additive blend to
    // brighten it, then an untinted m[5] piece.
    default:
        SetDrawBright(255, 0, 0);
        DrawRotaGraph(ex - 1, ey + 1, 1.5, 0.0, m[4], 1);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
        DrawRotaGraph(ex - 1, ey + 1, 1.5, 0.0, m[4], 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        SetDrawBright(255, 255, 255);
        DrawRotaGraph(ex - 1, ey - 4, 1.5, 0.0, m[5], 1);
        break;
    }
}

// A frontier cell is tinted red; brightness is reset afterwards so the next draw starts untinted.
void DrawCell(const CLabyrinth& lab, int x, int y, int px, int py)
{
    if (Frontier(lab, x, y)) SetDrawBright(255, 150, 150);
    DrawRotaGraph(px, py, 1.0, 0.0, lab.pictures.MiniMap[2], 1);
    SetDrawBright(255, 255, 255);
}

// The counters are right-aligned, so the "+" and the step count move left by the width of the
// bonus number: d from CountDigits of a bonus of 25 being 2 puts the "+" at 783-18=765 and the
// steps at 768-20=748.
void DrawCorridorCounters(CLabyrinth& lab)
{
    CGameSystem& sys = *lab.system;
    const LabyrinthPictures& p = lab.pictures;
    DrawGraph(0, 200, p.A_R[0], 1);
    const int d = sys.CountDigits(lab.CorridorBonusSteps);
    sys.DrawNumber(lab.CorridorBonusSteps, 784, 212, DIGITS_S, 1);
    DrawFormatStringToHandle(783 - 9 * d, 212, GetColor(255, 255, 255), sys.font16, "+");
    sys.DrawNumber(lab.CorridorSteps, 768 - 10 * d, 202, DIGITS_M, 1);
    SetDrawBright(235, 190, 255);
    sys.DrawNumber(lab.CorridorStepLimit, 784, 230, DIGITS_S, 1);
    sys.DrawNumber(lab.CorridorRestCount, 784, 248, DIGITS_S, 1);
    SetDrawBright(255, 255, 255);
    // FState picks a badge by thousands: 1000..1999 gives A_R[1] with n and 2n below it,
    // 2000..2999 gives A_R[2] with n alone, 3000 and up gives A_R[3] with no number; FState 1005
    // shows 5 and 10.
    if (lab.LabyrinthState >= 1 && lab.FState >= 1000) {
        const int badge = lab.FState >= 3000 ? p.A_R[3] : lab.FState >= 2000 ? p.A_R[2] : p.A_R[1];
        DrawGraph(0, 270, badge, 1);
        const int n = lab.FState % 1000;
        if (lab.FState >= 2000 && lab.FState < 3000) {
            sys.DrawNumber(n, 721, 292, DIGITS_S, 1);
        } else if (lab.FState < 2000) {
            sys.DrawNumber(n, 719, 292, DIGITS_S, 1);
            sys.DrawNumber(2 * n, 719, 305, DIGITS_S, 1);
        }
    }
    // The token and key panels appear only while their count is at least 1.
    if (lab.CorridorTokens >= 1) {
        DrawGraph(0, 474, p.A_R[4], 1);
        sys.DrawNumber(lab.CorridorTokens, 784, 474, DIGITS_S, 1);
    }
    if (lab.CorridorKeys >= 1) {
        DrawGraph(0, 454, p.A_R[5], 1);
        sys.DrawNumber(lab.CorridorKeys, 784, 454, DIGITS_S, 1);
    }
}

}  // namespace

void CLabyrinth::DrawMiniMap()
{
    CGameSystem& sys = *system;
    const LabyrinthPictures& p = pictures;
    // Deep floors exist only in normal mode; endless floors get a purple backdrop instead of the
    // red one.
    const bool deep = EndlessMode == 0 && Floor >= 38;
    if (EndlessMode >= 1) {
        SetDrawBright(200, 128, 255);
    } else if (deep) {
        SetDrawBright(255, 150, 150);
    }
    DrawGraph(0, 0, p.MiniMap[0], 1);
    SetDrawBright(FloorTint[0], FloorTint[1], FloorTint[2]);
    DrawGraph(0, 0, p.MiniMap[1], 1);
    SetDrawBright(255, 255, 255);

    // Deep floors count down, so floor 38 shows 13 and floor 50 shows 1.
    sys.DrawNumber(deep ? 51 - Floor : Floor, 750, 40, DIGITS_L, 1);
    // The gauge is shown in tenths: 123 draws 12, the numberM[10] mark, then 3.
    sys.DrawNumber(EncounterGauge / 10, 744, 161, DIGITS_M, 1);
    DrawGraph(760, 161, sys.numberM[10], 1);
    sys.DrawNumber(EncounterGauge % 10, 767, 161, DIGITS_M, 0);
    DrawGraph(784, 172, sys.numberS[12], 1);
    if (EndlessMode >= 1) DrawCorridorCounters(*this);

    // The window is at most 25 by 25 cells around the party, clamped to the floor's edges.
    const int x0 = std::max(0, PosX - 12);
    const int x1 = std::min(kFloorSize - 1, PosX + 12);
    const int y0 = std::max(0, PosY - 12);
    const int y1 = std::min(kFloorSize - 1, PosY + 12);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!KnownOpen(*this, x, y)) continue;
            // Each cell is 6 px across and 3 px down from its neighbours, with the party at (651,
            // 115); the cell east of the party lands at (657, 118).
            DrawCell(*this, x, y, 651 + 6 * (x - PosX) - 6 * (y - PosY), 115 + 3 * (x - PosX) + 3 * (y - PosY));
        }
    }
    // The party marker is drawn after the cells so it sits on top.
    DrawRotaGraph(651, 115, 1.0, 0.0, p.MiniMap[3], 1);

    if (events == nullptr) return;
    for (const CEvent* event : events->placedEvents) {
        if (event == nullptr || ArmedFlag(*events, *event) != 1) continue;
        if (event->Number >= 17 && event->Number <= 20) continue;  // arrow cells stay off the minimap
        const int x = event->CellX;
        const int y = event->CellY;
        // An event is shown only inside the window and only when its cell or one of its four
        // neighbours is known and open.
        if (x < x0 || x > x1 || y < y0 || y > y1 || !SeenAround(*this, x, y)) continue;
        DrawEventIcon(*this, event->Symbol, 651 + 6 * (x - PosX) - 6 * (y - PosY), 115 + 3 * (x - PosX) + 3 * (y - PosY));
    }
}

void CLabyrinth::DrawMapView(int ox, int oy)
{
    CGameSystem& sys = *system;
    const LabyrinthPictures& p = pictures;
    for (int y = 1; y < kFloorSize; ++y) {
        for (int x = 1; x < kFloorSize; ++x) {
            if (KnownOpen(*this, x, y)) DrawCell(*this, x, y, ox + 6 * x - 6 * y, oy + 3 * x + 3 * y);
        }
    }
    const int px = ox + 6 * PosX - 6 * PosY;
    const int py = oy + 3 * PosX + 3 * PosY;
    if (sys.sceneTimer >= 20) {
        const int s = sys.playFrame;
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 180 - 2 * s);
        DrawRotaGraph(px, py, 2.0 + s / 20.0, 0.0, p.MiniMap[3], 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    DrawRotaGraph(px, py, 1.0, 0.0, p.MiniMap[3], 1);

    if (events == nullptr) return;
    for (const CEvent* event : events->placedEvents) {
        if (event == nullptr || ArmedFlag(*events, *event) != 1) continue;
        const int x = event->CellX;
        const int y = event->CellY;
        if (!SeenAround(*this, x, y)) continue;
        DrawEventIcon(*this, event->Symbol, ox + 6 * x - 6 * y, oy + 3 * x + 3 * y);
    }
}
