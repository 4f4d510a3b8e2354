// Magic on every foe that may lower their magic; with ability 498 it strikes harder at foes
// already poisoned, paralysed or silenced. Streaks spin out of a swelling core while a ring of
// pillars widens round it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kRing = {500, 999};  // 3 radius, 4 angle (degrees), 5 turn, 6 scale (thousandths)

void LowerMagic(CSpell& s)
{
    s.effects[12].amount = -20;
    s.effects[12].chance = 100;
}

constexpr SpinningStreakLook kStreaks = {1600, 255, 40, 12};

}  // namespace

CSpell_00646::CSpell_00646(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerMagic});
}

void CSpell_00646::OnImpact()
{
    RaiseDamageOnAilingTargets(*this);
}

int CSpell_00646::Animate(int f)
{
    if (!BeginFrame(f, 118, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/262.png", "img1/Spell/267.png", "img1/Spell/268.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00646.wav");
    }
    DrawSwellingCore(*this, f);
    RunSpinningStreaks(*this, f, kStreaks);
    if (f == 1) {
        for (int k = 0; k < 10; k++) {
            if (int32_t* w = SpawnParticle(kRing)) {
                w[1] = 40000;
                w[2] = 28000;
                w[3] = 2000;
                w[4] = 36 * k - 2;
                w[5] = 5;
                w[6] = 200;
            }
        }
    }
    for (SkillParticle p : Live(kRing)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitYFlat(p[2], p[3], angle) / 100;
        SetBlend(kBlendAdd, 320 - 4 * p[0]);
        DrawRotated(x, y, p[6] / 1000.0, Degrees(8 * p[0]), 2);
        DrawStretched(x, y, p[6] / 2000.0, 30.0, 0, 2);
        ResetBlend();
        p[0]++;
        p[4] += p[5];
        p[3] = p[3] * 106 / 100;
        p[6] = p[6] * 102 / 100;
    }
    FlashScreen(f, 30, 41, 336 - 8 * f);
    ShakeScreen(f, 30, 79, (80 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
