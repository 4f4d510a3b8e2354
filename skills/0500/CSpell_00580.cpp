// Fire on one foe: a beam narrows over the target among flame columns while ten cores rise
// from below it, each throwing off sparks.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kCores = {0, 99};      // 3 rise, 4 scale (hundredths), 5 brightness, 6 its divisor
constexpr ParticleGroup kColumns = {100, 199};
constexpr ParticleGroup kSparks = {200, 999};  // as UpdateScaleSparks, the scale in 300ths

constexpr ParticleBurst kSparkRolls = {
    kSparks, RandDown(6000, 12000), RandDown(6000, 12000),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
    1,
};

}  // namespace

CSpell_00580::CSpell_00580(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00580::Animate(int f)
{
    if (!BeginFrame(f, 90, 45)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/209.png");
        LoadSpellImage(1, "img1/Spell/208.png");
        LoadSpellImage(2, "img1/Spell/016.png");
        LoadSpellImage(6, "img1/Spell/133.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00580.wav");
    }
    if (f <= 50 && f % 2 == 0) SpawnColumn(*this, kColumns, 140);
    UpdateColumns(*this, kColumns, 2);
    if (f <= 49) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(tx, 300, 16 - 0.32 * f, 2.0, 0, 0);
        ResetBlend();
    }
    if (f >= 10 && f <= 28 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kCores)) {
            p[1] = tx * 100;
            p[2] = (GetTargetScreenY() + 80) * 100;
            p[3] = 1200;
            p[4] = 50;
            p[6] = int(p - scratch) / kCores.width - kCores.first + 1;
        }
    }
    // The later a core rose, the slower it brightens: its brightness is shared by its rank.
    for (SkillParticle p : Live(kCores)) {
        AddSprite(p[5] / p[6], p[1] / 100, p[2] / 100, p[4] / 100.0, 0, 1);
        p[0]++;
        p[2] += p[3];
        p[3] -= 200;
        p[4] += 1;
        p[5] += 20;
        SpawnParticles(kSparkRolls, 1, p[1], p[2]);
    }
    UpdateScaleSparks(*this, kSparks, {.slot = 6, .scaleDiv = 300});
    ShakeScreen(f, 0, 69, (70 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
