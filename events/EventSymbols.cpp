// The animated map symbols of the placed events and the roaming field bosses. Everything that
// moves follows the play-time clock, so all symbols of a kind turn and bob in step.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "town/CTown.h"

namespace {

// Multiplying degrees by this gives radians (pi/180 to seven places): Ring converts its angle
// here, and FieldBoss converts its angles before passing them to DS.
constexpr double kDeg = 0.01745329;

// Per-channel brightness handed to SetDrawBright; every colour used in this file stays within
// 0..255.
struct Rgb {
    int r, g, b;
};

// The symbol of one kind at one moment of the play-time clock.
class SymbolPainter {
public:
    // The play frame and play time are read once here, so every piece of one symbol uses the same
    // moment. DrawSymbol has already returned when the manager has no system, so the dereference
    // is reached only with one. The ring picture is 0 when there is no town.
    SymbolPainter(CEventManager& m, int x, int y)
        : manager(m), sys(*m.system), x(x), y(y), f(m.system->playFrame), s(m.system->playTime),
          ring(m.town != nullptr ? m.town->AcsCircleS : 0)
    {
    }

    CEventManager& manager;
    CGameSystem& sys;
    int x;
    int y;
    // The play frame. Bob's table ends at 49, and any larger value returns -42; the angle and
    // strength formulas below grow or shrink with it.
    int f;
    // The play time. Its remainder modulo 2, 3, 6 or 10 picks which turn offset the angles add.
    int s;
    int ring;

    // Indices outside 0..36 give picture 0 instead of reading past symbolPictures.
    int Slot(int n) const { return n >= 0 && n < 37 ? manager.symbolPictures[n] : 0; }
    // Vertical offset of a bobbing picture by frame. It climbs from -43 to -46 (frames 15..29),
    // sinks to -41 (frames 44..49), and stays at -42 after that. For example, f = 20 gives -46, so
    // the picture sits 46 pixels above y.
    int Bob() const
    {
        if (f <= 2) return -43;
        if (f <= 7) return -44;
        if (f <= 14) return -45;
        if (f <= 29) return -46;
        if (f <= 34) return -45;
        if (f <= 37) return -44;
        if (f <= 40) return -43;
        if (f <= 43) return -42;
        if (f <= 49) return -41;
        return -42;
    }
    // Angle in degrees: one degree per frame plus 60 for each second modulo 6. For example, s = 7
    // and f = 10 give 10 + 60 = 70.
    int W() const { return f + 60 * (s % 6); }

    // Negative strengths, which fading formulas such as 255 - 6*f reach on late frames, are
    // clamped to 0. Large values pass through unchanged.
    static void Blend(int mode, int n) { SetDrawBlendMode(mode, n < 0 ? 0 : n); }
    static void Alpha(int n) { Blend(DX_BLENDMODE_ALPHA, n); }
    static void Add(int n) { Blend(DX_BLENDMODE_ADD, n); }
    static void Mult(int n) { Blend(DX_BLENDMODE_MULA, n); }
    static void None() { SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0); }
    // The brightness persists until Reset, so each Tint is paired with a Reset after the pieces it
    // should colour.
    static void Tint(Rgb c) { SetDrawBright(c.r, c.g, c.b); }
    static void Reset() { SetDrawBright(255, 255, 255); }

    // D draws straight through DrawRotaGraph with no angle. DS goes through the system's sprite
    // helper and takes its angle in radians.
    void D(int slot, int px, int py, double scale = 1.0) const { DrawRotaGraph(px, py, scale, 0.0, Slot(slot), 1); }
    void DS(int slot, int px, int py, double scale = 1.0, double angle = 0.0) const
    {
        sys.DrawSpriteRotated(px, py, scale, angle, Slot(slot), 1, 0, 1);
    }
    // The town's ring picture, stretched by sx and sy into a flat ellipse, turned by an angle
    // given in degrees.
    void Ring(int px, int py, double sx, double sy, double degrees) const
    {
        sys.DrawSpriteTransformed(px, py, sx, sy, degrees * kDeg, ring, 0);
    }
    void Bobbing(int slot) const { D(slot, x - 2, y + Bob()); }

    // Each ring is drawn once with alpha at full strength, then again additively at 100 to
    // brighten it. The inner ring turns 3 degrees per frame, plus 180 on odd seconds. The outer
    // ring turns backwards at 2 degrees per frame, offset by 0, 120 or 240. For example, f = 10
    // and s = 5 give a = 210 and b = -260.
    void LargePair() const
    {
        const double a = 3 * f + 180 * (s % 2);
        const double b = -(2 * f + 120 * (s % 3));
        Alpha(255);
        Ring(x, y - 12, 0.28, 0.112, a);
        Add(100);
        Ring(x, y - 12, 0.28, 0.112, a);
        Alpha(255);
        Ring(x, y - 12, 0.4, 0.16, b);
        Add(100);
        Ring(x, y - 12, 0.4, 0.16, b);
    }
    // p is the alpha strength and q the additive strength. The two rings counter-rotate at 3
    // degrees per frame and share the odd-second 180 offset; the outer ring sits 3 pixels lower.
    void SmallPair(int p = 255, int q = 100) const
    {
        const double a = 3 * f + 180 * (s % 2);
        const double b = -3 * f + 180 * (s % 2);
        Alpha(p);
        Ring(x, y - 14, 0.22, 0.085, a);
        Add(q);
        Ring(x, y - 14, 0.22, 0.085, a);
        Alpha(p);
        Ring(x, y - 11, 0.26, 0.1, b);
        Add(q);
        Ring(x, y - 11, 0.26, 0.1, b);
    }
    void RingC(int px, int py) const { Ring(px, py, 0.24, 0.1, W()); }
    void RingE(int px, int py) const { Ring(px, py, 0.36, 0.15, -W()); }

    // Tinted rings under a bobbing picture, the commonest symbol.
    void Marker(Rgb c, int slot) const
    {
        Tint(c);
        SmallPair();
        None();
        Reset();
        Bobbing(slot);
    }
    // Same as Marker but with the larger rings, and the picture stays fixed 30 pixels up (shifted
    // by dx) instead of bobbing.
    void Beacon(Rgb c, int slot, int dx) const
    {
        Tint(c);
        LargePair();
        None();
        Reset();
        D(slot, x + dx, y - 30);
    }
    // The used checkpoint and its kin: a small glyph in two slow rings.
    void Waypoint(Rgb c) const
    {
        // The glyph is drawn before the tint, so only the rings take the colour.
        Alpha(180);
        DS(15, x - 1, y - 12, 0.24);
        Tint(c);
        Alpha(180);
        RingC(x - 1, y - 15);
        RingE(x - 1, y - 23);
        Add(120);
        RingC(x - 1, y - 15);
        RingE(x - 1, y - 23);
        None();
        Reset();
    }
    void Arrow(int slot) const
    {
        // Like Waypoint with the inner ring only, always in cyan. The picture goes on top after
        // the state is reset.
        Alpha(180);
        DS(15, x - 1, y - 12, 0.24);
        Tint({0, 255, 255});
        Alpha(180);
        RingC(x - 1, y - 15);
        Add(120);
        RingC(x - 1, y - 15);
        None();
        Reset();
        DS(slot, x - 1, y - 12);
    }
    // Picture 18 is drawn plainly, then again with multiply blending, which darkens what lies
    // under it.
    void Shadow(int py, double scale) const
    {
        D(18, x, py, scale);
        Mult(255);
        D(18, x, py, scale);
        None();
    }
    // Scale, height above y, and the strengths of the alpha pass and the additive pass for one
    // ring of a stack.
    struct TowerRing {
        double sx, sy;
        int dy;
        int alpha, add;
    };
    // Every ring gets its alpha pass before any additive pass, so the glow lies over the whole
    // stack. Even-indexed rings turn forward by W and odd-indexed rings backward.
    void Tower(const TowerRing (&rings)[4]) const
    {
        Tint({255, 0, 255});
        for (int i = 0; i < 4; ++i) {
            Alpha(rings[i].alpha);
            Ring(x, y - rings[i].dy, rings[i].sx, rings[i].sy, i % 2 == 0 ? W() : -W());
        }
        for (int i = 0; i < 4; ++i) {
            Add(rings[i].add);
            Ring(x, y - rings[i].dy, rings[i].sx, rings[i].sy, i % 2 == 0 ? W() : -W());
        }
        None();
        Reset();
    }
    void PitOrUpdraft(bool updraft) const
    {
        // The updraft's picture grows from 0.8 by 0.02 per frame; the pit's shrinks from 1.6 by
        // the same amount. At f = 20 both are 1.2, drawn at a third of that height. The strength
        // 255 - 6*f reaches 135 at that frame and clamps to 0 from frame 43.
        const double k = updraft ? 0.8 + 0.02 * f : 1.6 - 0.02 * f;
        if (updraft) {
            Alpha(255 - 6 * f);
            sys.DrawSpriteScaledRotated(x, y - 11, k, k / 3, 0.0, Slot(24), 1);
        }
        Add(255 - 6 * f);
        sys.DrawSpriteScaledRotated(x, y - 11, k, k / 3, 0.0, Slot(24), 1);
        None();
        Shadow(y - 10, 0.8);
        // The pit's rings widen as they rise; the updraft's narrow.
        static constexpr TowerRing kPit[4] = {
            {0.24, 0.1, 14, 200, 120}, {0.36, 0.15, 18, 150, 90}, {0.5, 0.21, 23, 100, 60}, {0.76, 0.3, 28, 70, 40}};
        static constexpr TowerRing kUpdraft[4] = {
            {0.4, 0.18, 14, 200, 120}, {0.32, 0.14, 27, 160, 90}, {0.25, 0.1, 37, 140, 80}, {0.19, 0.07, 51, 120, 70}};
        Tower(updraft ? kUpdraft : kPit);
        D(25, x, y - 51, 0.8);
    }

    void Group(int kind) const
    {
        static constexpr Rgb kColours[6] = {{128, 255, 0}, {0, 200, 255}, {255, 50, 50},
                                            {255, 128, 0}, {255, 255, 255}, {156, 0, 255}};
        // Kinds 50..99 come in threes: g picks the colour and shape the form. For example, kind 58
        // gives g = 2 (red) and shape 2. Kinds from 68 up give g of 6 or more and draw untinted.
        const int g = (kind - 50) / 3;
        const int shape = (kind - 50) % 3;
        auto tint = [&] {
            if (g < 6) Tint(kColours[g]);
        };
        const double b = -(2 * f + 120 * (s % 3));
        if (shape == 0) {
            tint();
            Alpha(255);
            Ring(x, y - 12, 0.4, 0.16, b);
            Add(100);
            Ring(x, y - 12, 0.4, 0.16, b);
            Alpha(255);
            DS(12, x, y - 12);
            DS(13, x, y - 12);
            Add(128);
            DS(13, x, y - 12);
            // This copy grows by 2% per frame while its strength 180 - 3*f falls, reaching 0 from
            // frame 60.
            Add(180 - 3 * f);
            DS(13, x, y - 12, 1 + 0.02 * f);
            None();
            // Picture 14 rises one pixel per 7 frames over the first 30 frames, then sinks back. f
            // = 0 gives y - 28, f = 29 gives y - 32, and f = 58 gives y - 28 again.
            const int py = f < 30 ? y - 28 - f / 7 : y - 32 + (f - 30) / 7;
            DS(14, x, py);
            const CLabyrinth* lab = manager.labyrinth;
            // On labyrinth floor 3, while flag 323 is 1, an additive copy at 0.9 scale brightens
            // the picture.
            if (lab != nullptr && lab->Floor == 3 && manager.eventFlags[323] == 1) {
                Add(255);
                DS(14, x, py, 0.9);
                None();
            }
            Reset();
        } else if (shape == 1) {
            tint();
            Alpha(255);
            Ring(x, y - 12, 0.3, 0.12, b);
            Add(100);
            Ring(x, y - 12, 0.3, 0.12, b);
            DS(13, x, y - 20);
            Add(128);
            DS(13, x, y - 20);
            DS(13, x, y - 28);
            Add(128);
            DS(13, x, y - 28);
            DS(13, x, y - 36);
            Add(128);
            DS(13, x, y - 36);
            None();
            Reset();
        } else {
            DS(12, x, y - 12);
            tint();
            DS(13, x, y - 12);
            Add(128);
            DS(13, x, y - 12);
            None();
            Reset();
        }
    }

    // Only the chasing boss is tinted, so only it needs Reset. The centre sits 42 pixels up. v
    // turns 0.6 degrees per frame plus 36 per second modulo 10; for example, f = 10 and s = 3 give
    // 114 degrees.
    void FieldBoss(bool chasing) const
    {
        if (chasing) Tint({255, 50, 255});
        const int px = x - 2;
        const int py = y - 42;
        const double w = W() * kDeg;
        const double v = (0.6 * f + 36 * (s % 10)) * kDeg;
        Alpha(100);
        DS(11, px, py, 0.6);
        Alpha(100);
        DS(9, px, py, 0.16, w);
        DS(9, px, py, 0.16, -w);
        Add(200);
        DS(9, px, py, 0.16, w);
        DS(10, px, py, 0.24, w);
        Add(100);
        DS(9, px, py, 0.2, -w);
        DS(10, px, py, 0.2, -w);
        DS(10, px, py, 0.24, -v);
        DS(10, px, py, 0.24, v);
        Add(200);
        DS(11, px, py, 0.5);
        None();
        if (chasing) Reset();
    }
};

}  // namespace

// param is read only by kind 7. Nothing is drawn without a system, nor for an unlisted kind
// outside 50..99.
void CEventManager::DrawSymbol(int kind, int x, int y, int param)
{
    if (system == nullptr) return;
    const SymbolPainter p(*this, x, y);
    using S = SymbolPainter;
    const Rgb chest = {0, 255, 160};
    switch (kind) {
    case 1:
    case 2:
        p.LargePair();
        S::None();
        // Kinds 1 and 2 use pictures 0 and 1.
        p.D(kind - 1, x, y - 10);
        break;
    case 3: p.Marker(chest, 2); break;
    case 4: p.Marker(chest, 4); break;
    case 5: p.Marker({255, 50, 50}, 3); break;
    case 6: p.Beacon({0, 225, 255}, 5, -1); break;
    case 7:
    case 24:
        p.Marker({180, 40, 180}, 6);
        // Kind 7 writes param in small digits beside the marker at the bobbing height. Kind 24
        // instead draws number sprite 13 three times, 9 pixels apart.
        if (kind == 7) {
            system->DrawNumber(param, x + 15, y + p.Bob(), DIGITS_S, 0);
        } else {
            for (int i = 0; i < 3; ++i) system->DrawSprite(x + 15 + 9 * i, y + p.Bob(), system->numberS[13], 1, 1);
        }
        break;
    case 8: p.Marker({150, 150, 150}, 8); break;
    case 9:
    case 10:
        // Kinds 9 and 10 are the pictures of kinds 3 and 4, with weak rings (90 and 30) and the
        // picture at alpha 90.
        S::Tint(chest);
        p.SmallPair(90, 30);
        S::Reset();
        S::Alpha(90);
        p.Bobbing(kind == 9 ? 2 : 4);
        S::None();
        break;
    case 11: {
        // Grey rings first. Cyan copies then fade in on even seconds and out on odd ones; at f =
        // 30 both give alpha 90 and additive 60.
        S::Tint({64, 64, 64});
        S::Alpha(200);
        p.RingC(x, y - 12);
        p.RingE(x, y - 12);
        S::Tint({0, 255, 255});
        const bool even = p.s % 2 == 0;
        S::Alpha(even ? 3 * p.f : 180 - 3 * p.f);
        p.RingC(x, y - 12);
        p.RingE(x, y - 12);
        S::Add(even ? 2 * p.f : 120 - 2 * p.f);
        p.RingC(x, y - 12);
        p.RingE(x, y - 12);
        S::None();
        S::Reset();
        break;
    }
    case 12: p.Waypoint({0, 255, 255}); break;
    case 13:
        S::Tint({0, 255, 120});
        p.SmallPair();
        S::None();
        S::Reset();
        p.D(16, x, y - 28);
        break;
    case 14: p.Beacon({220, 160, 80}, 17, -1); break;
    case 15:
        p.D(18, x, y - 11, 0.66);
        S::Mult(255);
        p.D(18, x, y - 11, 0.66);
        S::None();
        break;
    case 16:
    case 17:
    case 18:
    // Kinds 16..19 use pictures 19..22.
    case 19: p.Arrow(19 + (kind - 16)); break;
    case 20: p.PitOrUpdraft(false); break;
    case 21: p.PitOrUpdraft(true); break;
    case 22: p.Waypoint({100, 255, 200}); break;
    case 23:
        S::Alpha(200);
        p.D(18, x, y - 12, 0.7);
        S::Alpha(255);
        p.DS(26, x, y - 35);
        S::None();
        break;
    case 25: {
        // The shadow is drawn at three growing scales with weaker multiply strengths, and a ring
        // stack whose bottom ring is wider than the pit's stands over it.
        p.D(18, x, y - 10, 3.8);
        S::Mult(255);
        p.D(18, x, y - 10, 3.8);
        S::Mult(128);
        p.D(18, x, y - 10, 6.8);
        S::Mult(80);
        p.D(18, x, y - 10, 12.8);
        S::None();
        static constexpr S::TowerRing kRings[4] = {
            {0.72, 0.3, 14, 200, 120}, {0.36, 0.15, 18, 150, 90}, {0.5, 0.21, 23, 100, 60}, {0.76, 0.3, 28, 70, 40}};
        p.Tower(kRings);
        break;
    }
    case 26: p.Beacon({128, 48, 255}, 27, -1); break;
    case 27: p.Marker({200, 0, 255}, 28); break;
    case 28:
    case 29:
    case 30:
    case 31: p.Marker(chest, 29 + (kind - 28)); break;
    case 32:
    case 33:
    case 34: p.Marker({0, 230, 255}, 33 + (kind - 32)); break;
    case 35:
        S::Tint({255, 220, 0});
        p.SmallPair();
        S::None();
        S::Reset();
        p.D(36, x - 2, y + p.Bob() - 18);
        break;
    case 100: p.FieldBoss(false); break;
    case 101: p.FieldBoss(true); break;
    default:
        // Returning here skips the final reset, but no drawing state has been changed at this
        // point.
        if (kind < 50 || kind > 99) return;  // no symbol
        p.Group(kind);
        break;
    }
    // Every kind leaves the drawing state as it found it.
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
}
