// Two tilted rings of light turn over the field and every present enemy is made ready to act.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kRingTwo = {500, 549};  // 1, 2 orbit centre; 3 radius, 4 orbit angle, 5 tilt
constexpr ParticleGroup kRingOne = {550, 599};

}  // namespace

CSpell_20006::CSpell_20006(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20006::Animate(int f)
{
    if (!BeginFrame(f, 80, 50)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/077.png", "img1/Spell/076.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20006.wav");
        for (int k = 0; k < 60; k++) {
            if (int32_t* w = SpawnParticle(k < 30 ? kRingOne : kRingTwo)) {
                w[1] = 40000;
                w[2] = 28000;
                w[3] = 5000;
                w[4] = 12 * (k % 30);
                w[5] = k < 30 ? -90 : 90;
            }
        }
    }
    // At frame 50 both rings vanish where they stand.
    if (f < 50) {
        for (SkillParticle p : Live(kRingOne)) {
            const double angle = Degrees(p[4]);
            SetBlend(kBlendAdd, 10 * p[0]);
            DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, 1.5, 0.2,
                          Degrees(p[4] + p[5]), 1);
            p[0]++;
            p[4] -= 2;
        }
        for (SkillParticle p : Live(kRingTwo)) {
            const double angle = Degrees(p[4]);
            SetBlend(kBlendAdd, 10 * p[0]);
            DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, 1.5, 0.2,
                          Degrees(p[4] + p[5]), 0);
            p[0]++;
            p[4] += (50 - f) / 10;
        }
        FlashScreen(f, 0, 49, 2 * f, GetColor(150, 0, 255));
    }
    FlashScreen(f, 30, 49, 12 * f - 360);
    FlashScreen(f, 50, 69, 350 - 5 * f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20006::OnImpact()
{
    // The caster's own gauge is set to the action value afterwards, so it alone waits.
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (battle->GetUnit(slot)) battle->gauges[slot] = kGaugeTurn;
    }
}
