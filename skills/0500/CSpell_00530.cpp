// Nature over the whole foe side: two rings of blades turn in the middle of the field among
// drifting motes and a widening halo, then stand up as pillars while shards burst out. Shock
// and fear may land; ability 392 makes the feared suffer more. 561 turns the same rings.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 499};
constexpr ParticleGroup kOuterRing = {500, 549};  // 3 radius, 4 angle, 5 sprite angle offset
constexpr ParticleGroup kInnerRing = {550, 599};
constexpr ParticleGroup kHalo = {600, 699};       // 3 radius, 4 angle, 5 scale (thousandths)
constexpr ParticleGroup kShards = {700, 999};

// Past this the halo's radius and scale are far off the screen.
constexpr int64_t kHaloHeld = 1000000;

void FearAndShock(CSpell& s)
{
    s.effects[3].amount = 1;
    s.effects[3].chance += 40;
    s.effects[4].amount = 12000 + 800 * (s.level - 1);
    s.effects[4].chance += 40;
}

void FoeFearAndShock(CSpell& s)
{
    s.SetEffect(3, 1, s.effects[3].aux, 150);
    s.SetEffect(4, 30000, s.effects[4].aux, 120);
}

void SpawnRing(CSpell& s, const ParticleGroup& group, int count, int radius, int step, int offset)
{
    for (int k = 0; k < count; k++) {
        int32_t* p = s.SpawnParticle(group);
        if (!p) return;
        p[1] = 40000;
        p[2] = 28000;
        p[3] = radius;
        p[4] = step * k;
        p[5] = offset;
    }
}

}  // namespace

CSpell_00530::CSpell_00530(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = FearAndShock, .foeEntries = FoeFearAndShock});
}

void CSpell_00530::OnImpact()
{
    ScaleFearedDamage(*this);
}

int CSpell_00530::Animate(int frame)
{
    static constexpr BladeRingLook kLook = {
        {"img1/Spell/075.png", "img1/Spell/076.png", "img1/Spell/077.png", "img1/Spell/078.png", "img1/Spell/079.png"},
        "bgm1/SE/Spell/00530.wav",
        7, 2.0, 1.0, 1, {10, 290, 100, 2}, 500, 112, true,
    };
    return AnimateBladeRings(*this, frame, kLook);
}

int AnimateBladeRings(CSpell& s, int f, const BladeRingLook& look)
{
    if (!s.BeginFrame(f, 120, 68)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
        SpawnRing(s, kInnerRing, 30, 5000, 12, -90);
    }
    for (SkillParticle p : s.Live(kInnerRing)) {
        const double angle = Degrees(p[4]);
        s.SetBlend(kBlendAdd, f < 50 ? 10 * p[0] : 300 - 5 * (p[0] - 50));
        s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, 1.5, 0.2,
                        Degrees(p[4] + p[5]), 1);
        s.ResetBlend();
        p[0]++;
        p[4] -= 2;
    }
    if (f == 1) SpawnRing(s, kOuterRing, 30, 5000, 12, 90);
    // The outer blades turn until the impact, then stand up as pillars where they are.
    for (SkillParticle p : s.Live(kOuterRing)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitY(p[2], p[3], angle) / 100;
        if (f < 50) {
            s.SetBlend(kBlendAdd, 10 * p[0]);
            s.DrawStretched(x, y, 1.5, 0.2, Degrees(p[4] + p[5]), 1);
            s.ResetBlend();
            p[0]++;
            p[4] += (50 - f) / 10;
        } else {
            s.SetBlend(kBlendAdd, 300 - look.pillarFade * (p[0] - 50));
            s.DrawStretched(x, y, 1.5, look.pillarTall, Degrees(p[4] + p[5]), 2);
            s.DrawStretched(x, y, 1.5, look.pillarShort, Degrees(p[4] + p[5]), 2);
            s.ResetBlend();
            p[0]++;
        }
    }
    if (f == 50) {
        static constexpr ParticleBurst kShardRolls = {
            kShards, Fixed(400), Fixed(280),
            {Rand(0, 359), Rand(500, 3000), Rand(5, 60), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
        };
        s.SpawnParticles(kShardRolls, 120, 0, 0);
    }
    UpdateSparks(s, kShards, {.slot = 4, .fade = 10, .amountDiv = look.shardDiv});
    if (f <= 49) {
        for (int n = 0; n < 2; n++) SpawnDriftMote(s, kMotes, f, nullptr);
    } else if (f <= 74) {
        for (int n = 0; n < 5; n++) SpawnDriftMote(s, kMotes, f, &look.lateMote);
    }
    for (SkillParticle p : s.Live(kMotes)) {
        s.AddSprite(p[7], p[1] / 100, p[2] / 100, p[3] / 1000.0, 0, 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[5]), p[6]);
        p[3] += p[4];
        p[7] -= 10;
        if (p[7] < 0) p[0] = 0;
    }
    if (f == 1) {
        for (int k = 0; k < 12; k++) {
            int32_t* p = s.SpawnParticle(kHalo);
            if (!p) break;
            p[1] = 40000;
            p[2] = 28000;
            p[3] = 8000;
            p[4] = 30 * k;
            p[5] = look.haloScale;
        }
    }
    // The halo opens slowly, then fast from the impact on: held in 64 bits so it keeps
    // widening off the screen instead of wrapping round.
    for (SkillParticle p : s.Live(kHalo)) {
        const double angle = Degrees(p[4]);
        s.AddSprite(5 * p[0], OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0, 0, 3);
        p[0]++;
        p[4] += 8;
        p[3] = GrowHeld(p[3], f < 50 ? 101 : 112, 100, kHaloHeld);
        p[5] = GrowHeld(p[5], f < 50 ? 101 : look.haloLateGrowth, 100, kHaloHeld);
    }
    if (look.flash) s.FlashScreen(f, 50, 69, 160 - 8 * (f - 50));
    s.ShakeScreen(f, 50, 79, 80 - f);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
