// A wind strike over the whole foe side that raises the caster's counter (state 42): plates pulse
// over a widening backdrop while orbiters climb round the middle of the field trailing sparks.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/0700/PartySpells0700.h"

namespace {

// The record ranges of the groups don't overlap, so each spawn and update loop below only ever
// touches its own kind of particle.
constexpr ParticleGroup kOrbiters = {0, 99};
constexpr ParticleGroup kPlates = {100, 199};
constexpr ParticleGroup kTrails = {200, 999};
constexpr ParticleGroup kMotes = {1000, 1199};
constexpr ParticleGroup kSwirls = {1200, 1499};
constexpr int kBackdropZoom = 99900;  // thousandths

// The three waves of four orbiters: frame, centre height, radius, scale, turn backward, rise.
struct OrbiterWave {
    // frame is the single animation frame on which a wave spawns; y and radius are in hundredths
    // of a pixel, scale in hundredths, and rise is added to the centre height every frame.
    int frame, y, radius, scale, backward, rise;
};
constexpr OrbiterWave kWaves[] = {
    {0, 32000, 9000, 66, 0, -100},
    {18, 28000, 15000, 88, 1, -200},
    {36, 24000, 21000, 110, 0, -300},
};

// Orbiter alpha: f=40 gives 320, f=80 gives 240, and it reaches 0 at f=100.
int Fade(int f)
{
    return f < 80 ? 8 * f : 1200 - 12 * f;
}

// Shake ramps 0 to 18 over the first ten frames, then eases from 18 at f=10 to 3 at f=89, and
// stops.
int Shake(int f)
{
    if (f < 10) return 2 * f;
    if (f < 90) return 20 - f / 5;
    return 0;
}

}  // namespace

CSpell_00752::CSpell_00752(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00752::OnImpact()
{
    RaiseCounter42(*this);
}

int CSpell_00752::Animate(int f)
{
    if (!BeginFrame(f, 100, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        scratch[kBackdropZoom] = 4000;
        LoadSpellImages({"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                         "img3/Spell/415.png", "img1/Spell/218.png", "img1/Spell/039.png", "img1/Spell/017.png",
                         "img1/Spell/033.png", "img1/Spell/217.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/00752.wav");
    }
    int32_t& zoom = scratch[kBackdropZoom];
    // Backdrop alpha: f=10 gives 200; from frame 80 it falls from 240 to 0 at f=100.
    SetBlend(kBlendAdd, f < 80 ? 20 * f : 1200 - 12 * f);
    DrawStretched(400, 300, zoom / 1000.0, 2.0, 0, 5);
    ResetBlend();
    // Zoom is in thousandths and shrinks by 100/108 each frame: 4000, 3703, 3428, and so on,
    // reaching the floor of 80 after about fifty frames.
    zoom = zoom * 100 / 108;
    if (zoom < 80) zoom = 80;
    const double halo = 1.2 + 0.02 * f;
    // Without a system the halo is drawn at alpha 0.
    SetBlend(kBlendAdd, system ? system->Min(2 * f, 128) : 0);
    DrawStretched(400, 280, halo, halo, 0, 6);
    ResetBlend();

    if (f <= 50) SpawnPulsingRing(*this, kPlates, 400, 320, {160, 160, 24, 72});
    UpdatePulsingRings(*this, kPlates, 6);

    if (f <= 69) {
        if (int32_t* p = SpawnParticle(kMotes)) {
            p[1] = GetRand(140) * 1000 + 330000;
            p[2] = GetRand(200) * 1000 + 180000;
            RollDriftingMote(p, Rand(2400, 2400), Rand(1000, 1500));
        }
    }
    UpdateRisingMotes(*this, kMotes, 104, 8);

    // A swirl spawns on frames 0, 3, …, 57, twenty in all; each one turns 4 to 7.9 degrees
    // backward a frame and loses 10 alpha a frame.
    if (f % 3 == 0 && f <= 59) {
        if (int32_t* p = SpawnParticle(kSwirls)) {
            p[1] = 40000;
            p[2] = 32000;
            p[3] = GetRand(100) + 100;
            p[4] = GetRand(3599);
            p[5] = -GetRand(40) - 40;
            p[6] = GetRand(200) + 200;
        }
    }
    for (SkillParticle p : Live(kSwirls)) {
        SetBlend(kBlendAdd, p[6]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, TenthDegrees(p[4]), 9);
        ResetBlend();
        p[0]++;
        p[3] += 8;
        p[4] += p[5];
        p[6] -= 10;
    }

    // Words 3 radius, 4 angle (tenths), 5 scale (hundredths), 6 turning backward, 7 rise; the
    // circle lies flat, a third as high as wide, and turns faster as the spell goes on.
    for (const OrbiterWave& wave : kWaves) {
        // A wave spawns only on its own frame, four orbiters 900 tenths (90 degrees) apart.
        if (f != wave.frame) continue;
        for (int k = 0; k < 4; k++) {
            int32_t* p = SpawnParticle(kOrbiters);
            // Once the pool is full, the rest of the wave is dropped.
            if (!p) break;
            p[1] = 40000;
            p[2] = wave.y;
            p[3] = wave.radius;
            p[4] = 900 * k;
            p[5] = wave.scale;
            p[6] = wave.backward;
            p[7] = wave.rise;
        }
    }
    // Turn speed in tenths of a degree per frame: 8 at f=0, capped at 120 from f=56; without a
    // system the orbiters don't turn.
    const int turn = system ? system->Min(2 * f + 8, 120) : 0;
    for (SkillParticle p : Live(kOrbiters)) {
        const int px = OrbitX(p[1], p[3], TenthDegrees(p[4]));
        const int py = OrbitYFlat(p[2], p[3], TenthDegrees(p[4]));
        AlphaSprite(Fade(f), px / 100, py / 100, p[5] / 100.0, 0, 4);
        p[0]++;
        p[3] += 100;
        p[2] += p[7];
        p[4] += p[6] == 1 ? -turn : turn;
        // A trail spark is shed on every second frame of an orbiter's life, and only before frame
        // 80.
        if (p[0] % 2 == 0 && f < 80) {
            int32_t* t = SpawnParticle(kTrails);
            if (!t) continue;
            t[1] = px;
            t[2] = py;
            t[3] = f + GetRand(3600) + 1200;
            t[4] = GetRand(3599);
            t[5] = 32 - GetRand(64);
            t[6] = GetRand(120) + 40;
            t[7] = GetRand(120) + 200;
        }
    }
    // After frame 80 the trail sparks fade half as fast again.
    UpdateScaleSparks(*this, kTrails, {.slot = 7, .fade = f < 80 ? 10 : 15});
    SetShake(Shake(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
