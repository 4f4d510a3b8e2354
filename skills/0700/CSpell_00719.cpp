// Defence and mind for the caster's whole side: two seals turn under the field, four wards
// circle them and raise pillars that gather motes, which scatter over the screen at the
// impact. A foe casting it raises every stat of its side.
#include <cmath>
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/0700/PartySpells0700.h"

namespace {

// The orbit's centre is 400 pixels across and level with the target. Its radius is 200 pixels.
constexpr ParticleGroup kWards = {0, 99};      // 1, 2 centre, 3 radius, 4 angle (degrees), 6 size
constexpr ParticleGroup kPillars = {100, 199};
constexpr ParticleGroup kMotes = {200, 499};   // 3 radius, 4 angle (degrees), 5 scale, 6 shrink, 7 amount

void RaiseGuard(CSpell& s)
{
    // Each entry takes 4 × level + 38, so a level 5 spell gives 58.
    s.AddEffect(11, 4 * s.level + 38, 0, 10000);
    s.AddEffect(13, 4 * s.level + 38, 0, 10000);
}

void RaiseEverything(CSpell& s)
{
    // A foe's cast raises five entries at the lower 4 × level + 29.
    for (int entry : {11, 13, 10, 12, 14}) s.AddEffect(entry, 4 * s.level + 29, 0, 10000);
}

int Least(CSpell& s, int a, int b)
{
    // Without a system it falls back to a plain comparison.
    return s.system ? s.system->Min(a, b) : (a < b ? a : b);
}

}  // namespace

CSpell_00719::CSpell_00719(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseGuard, .foeEntries = RaiseEverything});
}

int CSpell_00719::Animate(int f)
{
    if (!BeginFrame(f, 132, 80)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/079.png", "img1/Spell/078.png", "img1/Spell/079.png",
                         "img1/Spell/155.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00719.wav");
    }
    const int ty = GetTargetScreenY();
    const bool late = f >= 80;
    // The seal brightens 10 per frame up to 150. From frame 80 it loses 6 per frame and reaches 0
    // at frame 105.
    SetBlend(kBlendAdd, late ? 150 - 6 * (f - 80) : Least(*this, 10 * f, 150));
    // The y scale is a third of the x scale. This lays the seal flat like the wards' orbit.
    DrawTransformed(400, ty, 3.2, 1.0666666666666667, Degrees(5 * f), 4);
    ResetBlend();
    SetBlend(kBlendAdd, late ? 200 - 5 * (f - 80) : Least(*this, 10 * f, 200));
    DrawTransformed(400, ty, 1.5, 0.5, Degrees(3 * f), 0);
    ResetBlend();
    // Wards spawn on frames 0, 4, 8 and 12, four in all.
    if (f <= 12 && f % 4 == 0) {
        if (int32_t* p = SpawnParticle(kWards)) {
            const int record = static_cast<int>((p - scratch) / 10);
            p[1] = 40000;
            p[2] = ty * 100;
            p[3] = 20000;
            // The angle comes from the record index at 90 degrees per record, so the wards start a
            // quarter turn apart.
            p[4] = 90 * record;
            p[6] = 60;
        }
    }
    for (SkillParticle p : Live(kWards)) {
        const double angle = Degrees(p[4]);
        const int px = static_cast<int>(p[1] + std::cos(angle) * p[3]);
        // Dividing the sine by 3 squashes the circle to match the flattened seal.
        const int py = static_cast<int>(p[2] + std::sin(angle) * p[3] / 3);
        const int amounts[3] = {late ? 255 - 7 * (f - 80) : 255, late ? 180 - 5 * (f - 80) : 180,
                                late ? 128 - 4 * (f - 80) : 128};
        const int spins[3] = {6, 4, 2};
        for (int k = 0; k < 3; k++) {
            SetBlend(kBlendAlpha, amounts[k]);
            // The three layers spin at 6, 4 and 2 times the ward's age in degrees and fade
            // separately after frame 80.
            DrawTransformed(px / 100, py / 100, p[6] / 40.0, p[6] / 120.0, Degrees(p[0]) * spins[k], 1);
        }
        ResetBlend();
        p[0]++;
        // The wards race round at first and settle as they slow.
        if (p[0] < 30) p[4] += (30 - p[0]) * (30 - p[0]) / 30;
        // At age 30 each ward sets one pillar 120 pixels above its current point, kept in
        // hundredths.
        if (p[0] == 30) {
            if (int32_t* q = SpawnParticle(kPillars)) {
                q[1] = px;
                q[2] = py - 12000;
            }
        }
    }
    for (SkillParticle p : Live(kPillars)) {
        // Pillars fade in by 6 per frame of age. From frame 80 they fade out by 7 per frame.
        AlphaSprite(late ? 255 - 7 * (f - 80) : 6 * p[0], p[1] / 100, p[2] / 100, 0.5, 0, 2);
        p[0]++;
        // From age 4, each pillar emits one mote a frame while the group has room.
        if (p[0] >= 4) {
            if (int32_t* m = SpawnParticle(kMotes)) {
                m[1] = p[1];
                m[2] = p[2];
                // Motes start 200 to 400 pixels out. Each frame divides the radius and scale by 1
                // + shrink/100: shrink 2 turns 30000 into 29411.
                m[3] = GetRand(20000) + 20000;
                m[4] = GetRand(359);
                m[5] = GetRand(400) + 300;
                m[6] = GetRand(4) + 2;
                m[7] = 1;
            }
        }
    }
    // The motes gather into the pillars, and at the impact half of them scatter over the screen.
    for (SkillParticle p : Live(kMotes)) {
        if (!late) {
            const double angle = Degrees(p[4]);
            SetBlend(kBlendAdd, p[7]);
            DrawRotated(static_cast<int>(p[1] + std::cos(angle) * p[3]) / 100,
                        static_cast<int>(p[2] + std::sin(angle) * p[3]) / 100, p[5] / 1000.0, 0, 3);
            SetDrawBlendMode(kBlendNone, 0);
            p[0]++;
            p[3] = p[3] * 100 / (p[6] + 100);
            p[5] = p[5] * 100 / (p[6] + 100);
            // Motes brighten 15 per frame until they pass 400.
            if (p[7] < 400) p[7] += 15;
            // On the last frame before the impact, each mote jumps to a random point in 800 by 600
            // pixels. Its amount is reset to 255 plus a random multiple of 50.
            if (f == 79) {
                p[1] = GetRand(80000);
                p[2] = GetRand(60000);
                p[7] = 50 * GetRand(2) + 255;
            }
        } else if (p.record % 2 == 0) {
            SetBlend(kBlendAlpha, p[7]);
            DrawRotated(p[1] / 100, p[2] / 100, p[5] / 300.0, 0, 3);
            SetDrawBlendMode(kBlendNone, 0);
            p[0]++;
            // Each scattered mote loses 6 a frame.
            p[7] -= 6;
        }
    }
    // The first flash grows by 1 a frame over frames 40 to 79. The second starts at 100 and drops
    // 6 per frame.
    FlashScreen(f, 40, 79, f - 40);
    FlashScreen(f, 80, 94, 100 - 6 * (f - 80));
    // The shake falls from 10 at frame 80 to 1 at frame 89.
    ShakeScreen(f, 80, 89, 90 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
