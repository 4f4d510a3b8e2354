// The labyrinth screen: the layers of each state, the isometric floor view and the rings over
// newly revealed cells.
#include <algorithm>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "labyrinth/LabyrinthScreen.h"
#include "party/PartyDrawing.h"
#include "town/CTown.h"

namespace labscreen {

// The offset slides the scene against the facing, so the cell being entered moves toward the
// screen centre: north (facing 1) shifts left and down.
void StepOffset(int t, int facing, int& ox, int& oy)
{
    ox = 0;
    oy = 0;
    // Both outputs are zeroed first, so the early return and an unknown facing leave them at (0,
    // 0).
    if (t < 0 || facing < 0) return;
    // Computed in double and truncated toward zero, so timer 9 gives 25 across.
    const int a = static_cast<int>(t * 2.7777777777777777);
    // The vertical share grows at half the horizontal rate; timer 9 gives 12 down.
    const int b = static_cast<int>(t * 1.3888888888888888);
    switch (facing) {
    case 1: ox = -a; oy = b; break;
    case 2: ox = -a; oy = -b; break;
    case 4: ox = a; oy = -b; break;
    case 8: ox = a; oy = b; break;
    default: break;
    }
}

// The box covers the whole 800 by 600 screen; the blend mode is reset afterwards so later draws
// are opaque.
void Dim(int alpha)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void Whiten(int alpha)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

bool Inside(int x, int y)
{
    return x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize;
}

// Coordinates off the grid count as neither known nor open, so callers can test the neighbours of
// edge cells without their own bounds check.
bool Known(const CLabyrinth& lab, int x, int y)
{
    return Inside(x, y) && lab.AutomapGrid[x][y] >= 1;
}

bool Open(const CLabyrinth& lab, int x, int y)
{
    return Inside(x, y) && lab.TerrainGrid[x][y] >= 1;
}

bool KnownOpen(const CLabyrinth& lab, int x, int y)
{
    return Known(lab, x, y) && Open(lab, x, y);
}

// Neighbours are tested north, east, south, then west, and the first one that is open but unknown
// decides the result.
bool Frontier(const CLabyrinth& lab, int x, int y)
{
    if (!KnownOpen(lab, x, y)) return false;
    static constexpr int kDx[4] = {0, 1, 0, -1};
    static constexpr int kDy[4] = {-1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        const int nx = x + kDx[i];
        const int ny = y + kDy[i];
        if (Open(lab, nx, ny) && !Known(lab, nx, ny)) return true;
    }
    return false;
}

int NeighbourBits(const CLabyrinth& lab, int x, int y, bool automap)
{
    return lab.GetNeighbourMask(x, y, automap ? 1 : 0);
}

bool SeenAround(const CLabyrinth& lab, int x, int y)
{
    return KnownOpen(lab, x, y) || KnownOpen(lab, x, y - 1) || KnownOpen(lab, x + 1, y) ||
           KnownOpen(lab, x, y + 1) || KnownOpen(lab, x - 1, y);
}

// Event numbers outside the flag table read as 0, and callers test for 1, so such events never
// count as armed.
int ArmedFlag(const CEventManager& events, const CEvent& event)
{
    return event.Number >= 0 && event.Number < kEventFlags ? events.eventFlags[event.Number] : 0;
}

// A position off the grid never counts as dark.
bool PartyOnDarkCell(const CLabyrinth& lab)
{
    return Inside(lab.PosX, lab.PosY) && lab.TerrainGrid[lab.PosX][lab.PosY] == CELL_DARK;
}

}  // namespace labscreen

using namespace labscreen;

namespace {

// Any state not listed, such as 12, makes Draw return before drawing anything, so the frame keeps
// whatever is already on screen.
bool DrawnState(int state)
{
    switch (state) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
    case 10: case 11: case 20: case 21: case 100:
        return true;
    default:
        return false;
    }
}

// The two turning rings behind the map view, on the play-time clock.
void DrawMapViewRings(CLabyrinth& lab)
{
    CGameSystem& sys = *lab.system;
    const int s = sys.playFrame;
    // The angle follows the play-time clock, and the second ring turns the opposite way at a
    // larger scale.
    double angle = sys.playTime * 0.001745329 * 120.0;
    if (s == 58) angle += 0.01745329;
    if (s == 59) angle += 0.06981316;
    if (s == 0) angle += 0.020943948;
    if (s == 1) angle += 0.010471974;
    // Without a town the ring handle is 0.
    const int ring = lab.town != nullptr ? lab.town->AcsCircleL : 0;
    SetDrawBright(lab.FloorTint[0], lab.FloorTint[1], lab.FloorTint[2]);
    // The additive strength falls as playFrame rises: 64 at frame 0, 44 at frame 40.
    SetDrawBlendMode(DX_BLENDMODE_ADD, 64 - s / 2);
    sys.DrawSpriteRotated(640, 440, 1.6, angle, ring, 1, 0, 1);
    sys.DrawSpriteRotated(480, 360, 2.4, -angle, ring, 1, 0, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
}

}  // namespace

void CLabyrinth::Draw()
{
    const int state = LabyrinthState;
    if (!DrawnState(state)) return;  // the black frames before a field-boss battle
    CGameSystem& sys = *system;
    const int t = sys.sceneTimer;
    const bool normal = EndlessMode == 0;
    const bool dark = PartyOnDarkCell(*this);
    const LabyrinthPictures& p = pictures;

    // Background.
    SetDrawBright(FloorTint[0], FloorTint[1], FloorTint[2]);
    // Only normal mode uses its own backdrop: floors 19..21 while arriving, and 19..30 in every
    // other state.
    const bool ownBackdrop = state == 0 ? normal && Floor >= 19 && Floor <= 21 : normal && Floor >= 19 && Floor <= 30;
    // On a dark cell the backdrop is skipped, except during arrival.
    if (state == 0 || !dark) {
        if (ownBackdrop) {
            SetDrawBright(255, 255, 255);
            DrawGraph(0, 0, p.P[1], 1);
            SetDrawBright(FloorTint[0], FloorTint[1], FloorTint[2]);
        } else {
            DrawGraph(0, 0, p.Back[0], 1);
        }
    }
    // Back[1] is drawn twice, the second time additively, which brightens it.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
    DrawGraph(0, 0, p.Back[1], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    DrawGraph(0, 0, p.Back[1], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    // Every floor except normal floors 19 and 20 is darkened before the grid is drawn.
    if (!(normal && (Floor == 19 || Floor == 20))) Dim(160);

    int ox = 0;
    int oy = 0;
    // The grid slides only while the party is stepping or sliding.
    if (state == 2 || state == 100) StepOffset(t, Facing, ox, oy);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    DrawRotaGraph(400 + ox, 300 + oy, 1.0, 0.0, p.GridBase, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    const int upper = town != nullptr ? town->UpperAccessory : 0;
    // Arrival draws a shorter stack and returns: no reveal rings, floor name or state overlays,
    // and the minimap is drawn even on a dark cell.
    if (state == 0) {
        DrawView(0, 0);
        DrawAmbience(t);
        if (roster != nullptr) DrawFrontRowBar(*roster, FloorTint[0], FloorTint[1], FloorTint[2]);
        DrawRotaGraph(400, 230, 1.0, 0.0, p.Chara, 1);
        DrawMiniMap();
        sys.DrawSprite(0, 0, upper, 1, 1);
        DrawArrivalTitle();
        return;
    }

    if (state == 2 || state == 100) {
        DrawView(t, Facing);
    } else {
        DrawView(0, 0);
    }
    DrawRevealMarks();
    DrawAmbience(t);
    if (roster != nullptr) DrawFrontRowBar(*roster, FloorTint[0], FloorTint[1], FloorTint[2]);
    // A dark cell hides the minimap in every state after arrival.
    if (!dark) DrawMiniMap();
    sys.DrawSprite(0, 0, upper, 1, 1);
    DrawFloorName(8, 14);
    if (EndlessMode >= 1) DrawEndlessBuffs();

    switch (state) {
    case 3:
        // The dim rises 10 a frame up to 200, while the map view fades in at 12 a frame, fully
        // opaque from frame 22.
        Dim(std::min(200, 10 * t));
        DrawMapViewRings(*this);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, std::min(255, 12 * t));
        DrawMapView(MapViewOffsetX, MapViewOffsetY);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        break;
    case 4:
        Dim(5 * t);
        sys.StepTileWipe(1);
        break;
    case 5: Dim(300 - 5 * t); break;
    case 6: case 7: case 8: case 20: DrawStateMessage(*this); break;
    case 10: Dim(10 * t); break;
    case 11: Dim(300 - 10 * t); break;
    // The dim rises 10 a frame up to 290 at frame 29, jumps to 300 at frame 30, then falls back to
    // 0 by frame 60.
    case 21: Dim(t < 30 ? 10 * t : 300 - 10 * (t - 30)); break;
    default: break;
    }
}

// The view is at most 25 cells across, reaching 12 cells in every direction except 9 toward
// smaller y.
void CLabyrinth::DrawView(int t, int facing)
{
    CGameSystem& sys = *system;
    const LabyrinthPictures& p = pictures;
    int ox = 0;
    int oy = 0;
    StepOffset(t, facing, ox, oy);
    const int x0 = std::max(0, PosX - 12);
    const int x1 = std::min(kFloorSize - 1, PosX + 12);
    const int y0 = std::max(0, PosY - 9);
    const int y1 = std::min(kFloorSize - 1, PosY + 12);
    const bool effect = sys.labyrinthEffect == 0;
    const bool dark = PartyOnDarkCell(*this);
    // Cells are 50 px across and 25 px down apart, with the party's cell at (400, 250) plus the
    // step offset; the cell east of the party sits at (450, 275).
    auto screenX = [&](int x, int y) { return 400 + 50 * (x - PosX) - 50 * (y - PosY) + ox; };
    auto screenY = [&](int x, int y) { return 250 + 25 * (x - PosX) + 25 * (y - PosY) + oy; };

    // The two passes run separately so that every G[0] tile lies under every G[1] tile; the first
    // pass covers every cell with a known neighbour or known itself, the second only the open ones
    // among them.
    if (effect && !dark) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (NeighbourBits(*this, x, y, true) != 0) DrawRotaGraph(screenX(x, y), screenY(x, y), 1.0, 0.0, p.G[0], 1);
            }
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (NeighbourBits(*this, x, y, true) != 0 && Open(*this, x, y))
                    DrawRotaGraph(screenX(x, y), screenY(x, y), 1.0, 0.0, p.G[1], 1);
            }
        }
    }

    // Tiles; on a dark cell only the party's own.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // On a dark cell only the party's own cell passes this test.
            if (dark && (x != PosX || y != PosY)) continue;
            if (!KnownOpen(*this, x, y)) continue;
            const int sx = screenX(x, y);
            const int sy = screenY(x, y);
            if (effect) DrawRotaGraph(sx + 4, sy, 1.0, 0.0, p.WalkShadow, 1);
            // Slide cells are tinted blue and dark cells grey; any other frontier cell is tinted
            // orange. Brightness is reset after each tile.
            switch (TerrainGrid[x][y]) {
            case CELL_SLIDE: SetDrawBright(100, 150, 255); break;
            case CELL_DARK: SetDrawBright(80, 80, 80); break;
            default:
                if (Frontier(*this, x, y)) SetDrawBright(255, 200, 150);
                break;
            }
            // The tile is chosen by the terrain neighbour mask, 0..15, so each pattern of open
            // sides has its own floor piece.
            DrawRotaGraph(sx, sy - 10, 1.0, 0.0, p.WalkBase[NeighbourBits(*this, x, y, false)], 1);
            SetDrawBright(255, 255, 255);
        }
    }

    // The armed placed events, in slot order, gathered once for the whole window.
    int armed[kPlacedEventSlots];
    // The buffer holds every slot, so armedCount can never overrun it; on a dark cell or without
    // events it stays 0.
    int armedCount = 0;
    if (events != nullptr && !dark) {
        for (int slot = 0; slot < kPlacedEventSlots; ++slot) {
            const CEvent* event = events->placedEvents[slot];
            if (event == nullptr || ArmedFlag(*events, *event) != 1) continue;
            if (event->CellX < x0 || event->CellX > x1 || event->CellY < y0 || event->CellY > y1) continue;
            armed[armedCount++] = slot;
        }
    }

    // Cells are drawn row by row, so later cells overlap earlier ones, and the party is drawn on
    // its own cell so that it falls in this order.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int sx = screenX(x, y);
            const int sy = screenY(x, y);
            const int d = DecorationGrid[x][y];
            // Only decoration values 1..9 are drawn, and only where the automap mask is non-zero.
            if (d > 0 && d < 10 && NeighbourBits(*this, x, y, true) != 0) DrawRotaGraph(sx, sy, 1.0, 0.0, p.G[d], 1);
            for (int i = 0; i < armedCount; ++i) {
                const CEvent* event = events->placedEvents[armed[i]];
                if (event->CellX == x && event->CellY == y) events->DrawSymbol(event->Symbol, sx, sy, event->Param);
            }
            // Only the first boss on a cell is drawn, as symbol 100 while its state is 0 and 101
            // otherwise.
            for (const CFieldBoss* boss : FieldBosses) {
                if (boss == nullptr || boss->x != x || boss->y != y) continue;
                if (events != nullptr) events->DrawSymbol(boss->state == 0 ? 100 : 101, sx, sy, 0);
                break;
            }
            if (x == PosX && y == PosY) DrawPartySprite(*this);
        }
    }
}

void DrawPartySprite(CLabyrinth& lab)
{
    CGameSystem& sys = *lab.system;
    const LabyrinthPictures& p = lab.pictures;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawRotaGraph(400, 238, 0.4, 0.0, p.WalkShadow, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    const bool walking = lab.WalkPoseFrames != 0;
    // Walking cycles 5 frames of 8 ticks each and standing cycles 8 frames; FrameCount 17 gives
    // frame 2 in both cases.
    const int frame = walking ? (lab.FrameCount % 40) / 8 : (lab.FrameCount % 64) / 8;
    int row = -1;
    int mirrored = 0;
    // Facings 1 and 8 use row 1 and facings 2 and 4 use row 0; facings 2 and 8 are mirrored.
    switch (lab.Facing) {
    case 1: row = 1; break;
    case 2: row = 0; mirrored = 1; break;
    case 4: row = 0; break;
    case 8: row = 1; mirrored = 1; break;
    default: break;
    }
    // An unknown facing, or a negative frame from a negative FrameCount, falls back to
    // PartySprite[0].
    if (row < 0 || frame < 0) {
        sys.DrawSpriteRotated(400, 206, 1.0, 0.0, p.PartySprite[0], 1, 0, 0);
        return;
    }
    // Walking rows follow the two standing rows: facing 8 while walking at frame 2 draws slot
    // 3*8+2=26, mirrored.
    if (walking) row += 2;
    sys.DrawSpriteRotated(400, 206, 1.0, 0.0, p.PartySprite[row * 8 + frame], 1, mirrored, 1);
}

void CLabyrinth::DrawRevealMarks()
{
    // These are the north, east, south and west neighbours in RevealMarks order, 10 px above their
    // centres in DrawView's layout.
    static constexpr int kX[4] = {450, 450, 350, 350};
    static constexpr int kY[4] = {215, 265, 265, 215};
    int ox = 0;
    int oy = 0;
    // The rings follow the grid only during a step, not during a slide.
    if (LabyrinthState == 2) StepOffset(system->sceneTimer, Facing, ox, oy);
    const int ring = town != nullptr ? town->AcsCircleS : 0;
    const int f = FramesSinceStep;
    for (int i = 0; i < 4; ++i) {
        if (RevealMarks[i] != 1) continue;
        // The rings fade and grow with FramesSinceStep; 6 frames gives an alpha of 170, and 18
        // frames fades them out completely.
        SetDrawBlendMode(DX_BLENDMODE_ADD, static_cast<int>(255 - f * 14.166666666666666));
        system->DrawSpriteScaledRotated(kX[i] + ox, kY[i] + oy, 0.3 + 0.006 * f, 0.15 + 0.003 * f, 0.0, ring, 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}

void CLabyrinth::DrawCrossingView(int f)
{
    CGameSystem& sys = *system;
    const LabyrinthPictures& p = pictures;
    SetDrawBright(FloorTint[0], FloorTint[1], FloorTint[2]);
    // This backdrop choice does not check the mode, unlike Draw's.
    if (Floor >= 19 && Floor <= 30) {
        SetDrawBright(255, 255, 255);
        DrawGraph(0, 0, p.P[1], 1);
        SetDrawBright(FloorTint[0], FloorTint[1], FloorTint[2]);
    } else {
        DrawGraph(0, 0, p.Back[0], 1);
    }
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
    DrawGraph(0, 0, p.Back[1], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    DrawGraph(0, 0, p.Back[1], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    if (Floor != 19 && Floor != 20) Dim(160);

    // The grid slides half as far per frame as the view, which moves at twice a step's pace.
    const int a = 2 * static_cast<int>(f * 1.3888888888888888);
    const int b = 2 * static_cast<int>(f * 0.6944444444444444);
    int ox = 0;
    int oy = 0;
    switch (Facing) {
    case 1: ox = -a; oy = b; break;
    case 2: ox = -a; oy = -b; break;
    case 4: ox = a; oy = -b; break;
    case 8: ox = a; oy = b; break;
    default: break;
    }
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    DrawRotaGraph(400 + ox, 300 + oy, 1.0, 0.0, p.GridBase, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // The view runs on twice the frame count, so it moves twice as fast as the grid below it.
    DrawView(2 * f, Facing);
    DrawRevealMarks();
    DrawAmbience(sys.sceneTimer);
    if (roster != nullptr) DrawFrontRowBar(*roster, FloorTint[0], FloorTint[1], FloorTint[2]);
    if (!PartyOnDarkCell(*this)) DrawMiniMap();
    sys.DrawSprite(0, 0, town != nullptr ? town->UpperAccessory : 0, 1, 1);
    const char* caption = CrossingCaption(Floor);
    // A floor with no crossing caption draws no name.
    if (caption != nullptr) DrawFormatStringToHandle(8, 14, GetColor(255, 255, 255), sys.font16, "%s", caption);
}
