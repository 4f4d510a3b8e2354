// Fire at a row of foes: fireballs roll in from the left edge at the target's height, spiralling
// and shedding embers, behind a widening glow and a bank of smoke.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"
#include "skills/1300/SubSpells1300.h"

namespace {

constexpr ParticleGroup kSmoke = {0, 99};         // 3 rise, 4 x-scale, 5 y-scale (thousandths), 6 amount
constexpr ParticleGroup kFireballs = {100, 199};  // 3 circle radius, 4 its angle, 5 speed, 6 scale, 7 turn
constexpr ParticleGroup kTrail = {200, 999};

constexpr ParticleBurst kFireballRolls = {
    kFireballs, Fixed(-100), Rand(-70, 80),
    {Fixed(6000), Rand(0, 359), Rand(600, 600), Fixed(80), Rand(5, 10), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kSmokeRolls = {
    kSmoke, Fixed(-100), RandDown(70, 200),
    {Fixed(0), Rand(120, 360), Rand(60, 80), Rand(100, 150), Fixed(0), Fixed(0), Fixed(0)},
};

}  // namespace

CSpell_00556::CSpell_00556(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00556::Animate(int f)
{
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/016.png", "img1/Spell/133.png", "img1/Spell/010.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00556.wav");
    }
    AddSprite(f <= 69 ? 255 : 255 - 25 * (f - 70), -200, ty, 1 + 0.1 * f, 0, 1);
    if (f <= 19 && f % 6 == 0) SpawnParticles(kFireballRolls, 1, 0, ty * 100);
    for (SkillParticle p : Live(kFireballs)) {
        const double angle = Degrees(p[4]);
        const int px = OrbitX(p[1], p[3], angle);
        const int py = OrbitY(p[2], p[3], angle);
        AddSprite(255, px / 100, py / 100, p[6] / 100.0, 0, 2);
        p[0]++;
        p[1] += p[5];
        p[4] += p[7];
        p[5] = p[5] * 110 / 100;
        SpawnDriftTrail(*this, kTrail, 4, px, py, p[5], p[4]);
    }
    UpdateDriftTrail(*this, kTrail, 1, 125);
    if (f <= 36 && f % 2 == 0) SpawnParticles(kSmokeRolls, 1, 0, ty * 100);
    // The smoke about doubles its width every frame: held once it spans the screen.
    for (SkillParticle p : Live(kSmoke)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 0);
        ResetBlend();
        p[0]++;
        p[2] += p[3];
        p[4] = WidenBand(p[4]);
        p[5] -= 4;
        if (p[5] < 0) p[0] = 0;
    }
    if (f <= 11) {
        SetShake(f);
    } else if (f <= 39) {
        SetShake(12);
    } else {
        ShakeScreen(f, 40, 51, 52 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
