// Each group of three floors has its own atmosphere over the floor view: a translucent overlay,
// a small particle system on most groups and a blur on floors 4..6.
#include <cmath>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"

namespace {

// Fields of a particle record; field 0 is the age (0 a free record).
enum ParticleField {
    // A nonzero age marks a record in use. Freeing zeroes all 20 ints, so any field a later Birth
    // leaves unset starts at 0.
    AGE = 0,
    // Drawing divides by 100, so PX 40000 draws at x 400.
    PX = 1,       // hundredths of a pixel
    PY = 2,
    SPEED = 3,
    HEADING = 4,  // degrees (tenths for the sparks)
    SCALE = 5,    // percent
    ANGLE = 6,    // tenths of a degree
    SPIN = 7,
    BRIGHT = 8,   // ten times the blend parameter (twice for the motes)
    PICTURE = 9,  // index into P
    FALLING = 10,
    STEP = 11,    // fade step; the bubbles' peak; the sparks' curve
    DRIFT_SPEED = 12,
    DRIFT_DIR = 13,
};

// Radians per tenth of a degree and per degree.
constexpr double kTenthDegree = 0.001745329;
constexpr double kDegree = 0.01745329;

// Each emitter indexes kRanges and picks its branch in Birth and Live.
enum Emitter { A1, A2, B1, B2, E1, G1 };

// An emitter's inclusive slice of AmbienceParticles and its birth odds. RunEmitter births when
// GetRand(chance - 1) is 0, so chance 31 succeeds on about one frame in 31.
struct EmitterRange {
    int first;
    int last;
    int chance;
};

// Emitters that run on the same floor group use disjoint slices: A1 with A2, and B1 with B2. E1
// and G1 run alone, so overlapping slices never share a frame.
constexpr EmitterRange kRanges[6] = {
    {0, 99, 31}, {100, 199, 7}, {0, 199, 11}, {200, 249, 31}, {0, 199, 2}, {0, 99, 11},
};

// Flips the sign half the time, so spin goes either way.
int Negated(int value)
{
    return GetRand(1) == 0 ? -value : value;
}

// Fills a freed record for its emitter. Fields a branch does not set keep the 0 left by the last
// free.
void Birth(CLabyrinth& lab, Emitter e, int* r)
{
    r[AGE] = 1;
    switch (e) {
    case A1:
        // A1 starts 100 px above the top at x 40..760 px and heads 60..120°, which is downward on
        // screen. Losing 6 brightness per frame from 1500..4000, it lives 250..667 frames.
        r[PX] = 100 * GetRand(720) + 4000;
        r[PY] = -10000;
        r[SPEED] = GetRand(60) + 60;
        r[HEADING] = GetRand(60) + 60;
        r[SCALE] = GetRand(100) + 25;
        r[ANGLE] = GetRand(3599);
        r[SPIN] = Negated(GetRand(20) + 10);
        r[BRIGHT] = GetRand(2500) + 1500;
        r[PICTURE] = GetRand(1) + 1;
        break;
    case A2:
        // A2 never moves. Its brightness climbs by STEP (12..24) until it passes 2399, then falls
        // by the same amount; a step of 12 lives about 400 frames.
        r[PX] = 100 * GetRand(1000) - 20000;
        r[PY] = -5000;
        r[BRIGHT] = 0;
        r[STEP] = GetRand(12) + 12;
        r[FALLING] = 0;
        r[SCALE] = GetRand(80) + 80;
        r[PICTURE] = GetRand(2) + 3;
        break;
    case B1:
        // B1 starts at y 380..700 px and heads 240..300°, so it rises.
        r[PX] = 100 * GetRand(720) + 4000;
        r[PY] = 70000 - 100 * GetRand(320);
        r[SPEED] = GetRand(60) + 60;
        r[HEADING] = GetRand(60) + 240;
        // One record in 12 is large (48..96 %); the rest are 4..11 %.
        r[SCALE] = GetRand(11) == 0 ? GetRand(48) + 48 : GetRand(8) + 4;
        r[ANGLE] = GetRand(3599);
        r[SPIN] = Negated(GetRand(4) + 4);
        r[BRIGHT] = 0;
        r[PICTURE] = 1;
        // Peak brightness at which B1 turns to fading.
        r[STEP] = GetRand(2000) + 2000;
        r[FALLING] = 0;
        break;
    case B2:
        // Anywhere on the 800×600 view.
        r[PX] = GetRand(80000);
        r[PY] = GetRand(60000);
        r[SCALE] = GetRand(40) + 60;
        r[BRIGHT] = 0;
        // Brightness rises 2 or 3 per frame and turns once it passes 319, so a step of 2 gives
        // about 320 frames of life.
        r[STEP] = GetRand(1) + 2;
        r[FALLING] = 0;
        r[DRIFT_SPEED] = GetRand(2) + 4;
        r[DRIFT_DIR] = GetRand(359);
        r[PICTURE] = 3;
        break;
    case E1:
        r[PX] = 100 * GetRand(720) + 4000;
        r[PY] = 70000;
        // E1 starts at y 700 px with a heading of 260..280° (kept in tenths), so it rises.
        r[SPEED] = GetRand(700) + 100;
        r[HEADING] = GetRand(200) + 2600;
        r[SCALE] = GetRand(10) + 2;
        r[ANGLE] = GetRand(3599);
        r[SPIN] = GetRand(20) + 10;
        r[BRIGHT] = GetRand(2500) + 1500;
        // A turn of -6..6 tenths of a degree per frame, which bends the path.
        r[STEP] = 6 - GetRand(12);
        r[PICTURE] = 2;
        break;
    case G1:
        // G1 appears anywhere from -100 to 800 px across and -100 to 600 px down. It only spins
        // and pulses, climbing by STEP until it passes 2999.
        r[PX] = 100 * GetRand(900) - 10000;
        r[PY] = 100 * GetRand(700) - 10000;
        r[SCALE] = GetRand(200) + 25;
        r[ANGLE] = GetRand(3599);
        r[SPIN] = Negated(GetRand(3) + 1);
        r[BRIGHT] = GetRand(500);
        r[STEP] = GetRand(80) + 40;
        r[FALLING] = 0;
        r[PICTURE] = 1;
        break;
    }
    (void)lab;
}

void Move(int* r, double radians)
{
    // Screen y points down, so heading 90° moves down and 270° moves up. SPEED is in hundredths of
    // a pixel per frame.
    r[PX] += static_cast<int>(cos(radians) * r[SPEED]);
    r[PY] += static_cast<int>(sin(radians) * r[SPEED]);
}

// Draws a live record, ages it and moves and fades it; false once it is to be freed.
bool Live(CLabyrinth& lab, Emitter e, int* r)
{
    // Drawing comes before aging, so a record born this frame is drawn at once with its birth
    // values.
    const int* P = lab.pictures.P;
    const int x = r[PX] / 100;
    const int y = r[PY] / 100;
    const double scale = r[SCALE] / 100.0;
    switch (e) {
    case A1:
    case B1:
    case E1:
        SetDrawBlendMode(DX_BLENDMODE_ADD, r[BRIGHT] / 10);
        // The blend parameter is BRIGHT / 10, so a birth brightness of 1500..4000 gives 150..400.
        DrawRotaGraph(x, y, scale, r[ANGLE] * kTenthDegree, P[r[PICTURE]], 1);
        break;
    case A2:
        SetDrawBlendMode(DX_BLENDMODE_ADD, r[BRIGHT] / 10);
        DrawRotaGraph(x, y, scale, 0.0, P[r[PICTURE]], 1);
        break;
    case B2:
        SetDrawBlendMode(DX_BLENDMODE_ADD, r[BRIGHT] / 2);
        lab.system->DrawSpriteRotated(x, y, scale, 0.0, P[3], 1, 0, 1);
        break;
    case G1: {
        const bool faint = lab.Floor >= 44 && lab.Floor <= 46;
        // Floors 44..46 divide by 25 instead of 15, which makes them fainter.
        SetDrawBlendMode(DX_BLENDMODE_ADD, faint ? r[BRIGHT] / 25 : r[BRIGHT] / 15);
        DrawRotaGraph(x, y, scale, r[ANGLE] * kTenthDegree, P[1], 1);
        break;
    }
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    r[AGE] += 1;

    switch (e) {
    case A1:
        Move(r, r[HEADING] * kDegree);
        r[ANGLE] += r[SPIN];
        r[BRIGHT] -= 6;
        return r[BRIGHT] >= 0;
    case A2:
        if (r[BRIGHT] > 2399) r[FALLING] = 1;
        r[BRIGHT] += r[FALLING] ? -r[STEP] : r[STEP];
        return r[BRIGHT] >= 0;
    case B1:
        Move(r, r[HEADING] * kDegree);
        r[ANGLE] += r[SPIN];
        r[BRIGHT] += r[FALLING] ? -8 : 8;
        // The rise switches to a fall the frame brightness reaches the record's own peak.
        if (r[BRIGHT] >= r[STEP]) r[FALLING] = 1;
        return r[BRIGHT] >= 0;
    case B2:
        // The motes drift slowly along the direction they were born with, at 4..6 hundredths of
        // a pixel per frame.
        r[PX] += static_cast<int>(cos(r[DRIFT_DIR] * kDegree) * r[DRIFT_SPEED]);
        r[PY] += static_cast<int>(sin(r[DRIFT_DIR] * kDegree) * r[DRIFT_SPEED]);
        r[BRIGHT] += r[FALLING] ? -r[STEP] : r[STEP];
        if (r[BRIGHT] > 319) r[FALLING] = 1;
        // Freed only while falling. At birth brightness is 0 and FALLING is 0, so a newborn mote
        // survives.
        return !(r[FALLING] && r[BRIGHT] < 1);
    case E1:
        Move(r, r[HEADING] * kTenthDegree);
        // Loses about 1 % per frame in integer math: 800 becomes 792, and 100 becomes 99.
        r[SPEED] = r[SPEED] * 100 / 101;
        r[HEADING] += r[STEP];
        r[ANGLE] += r[SPIN];
        r[BRIGHT] -= 32;
        return r[BRIGHT] >= 0;
    case G1:
        r[ANGLE] += r[SPIN];
        if (r[FALLING]) {
            r[BRIGHT] -= r[STEP];
        } else {
            r[BRIGHT] += r[STEP];
            if (r[BRIGHT] > 2999) r[FALLING] = 1;
        }
        return r[BRIGHT] >= 0;
    }
    return true;
}

// Runs once per frame for each active emitter.
void RunEmitter(CLabyrinth& lab, Emitter e)
{
    const EmitterRange& range = kRanges[e];
    // At most one birth per frame, into the first free record of the slice. A full slice skips the
    // birth.
    if (GetRand(range.chance - 1) == 0) {
        for (int i = range.first; i <= range.last; ++i) {
            if (lab.AmbienceParticles[i][0] != 0) continue;
            Birth(lab, e, lab.AmbienceParticles[i]);
            break;
        }
    }
    // Every live record of the slice is drawn and advanced, including one born just above.
    for (int i = range.first; i <= range.last; ++i) {
        int* r = lab.AmbienceParticles[i];
        if (r[AGE] == 0) continue;
        if (!Live(lab, e, r)) {
            // Clears the whole record, not only the age.
            for (int k = 0; k < 20; ++k) r[k] = 0;
        }
    }
}

void Overlay(int picture, int mode, int n)
{
    SetDrawBlendMode(mode, n);
    DrawGraph(0, 0, picture, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// The particles follow the floor view's scroll during a step, at a lesser speed.
void Drift(CLabyrinth& lab)
{
    // Facings 1, 2, 4 and 8 shift every live record 2 px sideways and 1 px vertically per frame,
    // whichever emitter owns it. Any other facing leaves the particles alone.
    int dx = 0;
    int dy = 0;
    switch (lab.Facing) {
    case 1: dx = -200; dy = 100; break;
    case 2: dx = -200; dy = -100; break;
    case 4: dx = 200; dy = -100; break;
    case 8: dx = 200; dy = 100; break;
    default: return;
    }
    for (int(&r)[20] : lab.AmbienceParticles) {
        if (r[AGE] == 0) continue;
        r[PX] += dx;
        r[PY] += dy;
    }
}

}  // namespace

void CLabyrinth::DrawAmbience(int)
{
    // Drift comes before the endless check, so records shift even in the corridor, where nothing
    // here draws them.
    if (LabyrinthState == 2) Drift(*this);
    if (EndlessMode != 0) return;
    CGameSystem& sys = *system;
    // A setting of 0 turns on the particles, the extra additive layers and the blur. The plain
    // overlays are drawn regardless, except on floors 10..12, whose overlays also need it. Floors
    // 19..39 draw nothing here.
    const bool effect = sys.labyrinthEffect == 0;
    const int* P = pictures.P;
    const int f = Floor;
    if (f >= 1 && f <= 3) {
        Overlay(P[0], DX_BLENDMODE_ALPHA, 128);
        if (effect) {
            RunEmitter(*this, A1);
            RunEmitter(*this, A2);
        }
    } else if (f >= 4 && f <= 6) {
        Overlay(P[0], DX_BLENDMODE_ALPHA, 170);
        if (effect) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 80);
            // By the same argument order as DrawAlert, the fourth and fifth arguments are the x
            // and y scales: 2.4 wide and 0.8 tall.
            sys.DrawSpriteScaledRotated(400, 202, 2.4, 0.7999999999999999, 0.0, P[3], 1);
            SetDrawBlendMode(DX_BLENDMODE_ADD, 150);
            DrawRotaGraph(400, -200, 6.0, 0.0, P[2], 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            RunEmitter(*this, B1);
            RunEmitter(*this, B2);
            // Captures the finished 800×600 view, particles included, into AmbienceScreen. DxLib's
            // Gaussian filter blurs it, and it is laid back at alpha 225 to soften everything
            // drawn so far.
            GetDrawScreenGraph(0, 0, 800, 600, AmbienceScreen, 1);
            GraphFilterBlt(AmbienceScreen, AmbienceScreen, DX_GRAPH_FILTER_GAUSS, 8, 200);
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 225);
            DrawGraph(0, 0, AmbienceScreen, 0);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
    } else if ((f >= 7 && f <= 9) || (f >= 16 && f <= 18)) {
        Overlay(P[0], DX_BLENDMODE_ALPHA, 128);
    } else if (f >= 10 && f <= 12) {
        if (effect) {
            Overlay(P[0], DX_BLENDMODE_ALPHA, 20);
            Overlay(P[0], DX_BLENDMODE_ADD, 40);
        }
    } else if (f >= 13 && f <= 15) {
        Overlay(P[0], DX_BLENDMODE_ALPHA, 128);
        if (effect) {
            Overlay(P[1], DX_BLENDMODE_ADD, 255);
            RunEmitter(*this, E1);
        }
        // FloorTemperature is in tenths, so 640 prints as 64.0.
        DrawFormatStringToHandle(640, 194, GetColor(255, 255, 255), sys.font16, "階層温度　%d.%d℃",
                                 FloorTemperature / 10, FloorTemperature % 10);
    } else if (f >= 40) {
        if (effect) RunEmitter(*this, G1);
        Overlay(P[2], DX_BLENDMODE_ALPHA, 128);
        Overlay(P[0], DX_BLENDMODE_ALPHA, 64);
    }
}
