// A blade sweeps down on one foe; if it wounds, every enemy heals by ten times the damage.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

constexpr double kBladeSlant = 0.41887896;  // 24 degrees

}  // namespace

CSpell_20127::CSpell_20127(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20127::Animate(int f)
{
    static constexpr ParticleGroup kSparks = {200, 499};
    // The blade's point in hundredths of a pixel, kept in a record no layer uses.
    int32_t* blade = ScratchRecord({0, 0}, 0);
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(3, "img1/Spell/059.png");
        LoadSpellImage(4, "img1/Spell/060.png");
        LoadSpellImage(5, "img1/Spell/053.png");
        LoadSpellImage(6, "img1/Spell/062.png");
        LoadSpellImage(7, "img1/Spell/214.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00525.wav");
        // 800 px back along the slant from the point 40 px above the target.
        blade[1] = static_cast<int32_t>((tx - 800 * std::cos(kBladeSlant)) * 100);
        blade[2] = static_cast<int32_t>((ty - 40 - 800 * std::sin(kBladeSlant)) * 100);
    }
    if (f == 18) {
        static constexpr ParticleBurst kBurst = {
            kSparks, Rand(-30, 60), Rand(-30, 60),
            {Rand(0, 359), Rand(500, 2500), Rand(5, 50), Rand(0, 359), Rand(300, 200)}};
        SpawnParticles(kBurst, 80, tx * 100, ty * 100);
    }
    StepFlyingPieces(*this, kSparks, 5, 110, 15);
    if (InFrames(f, 10, 59)) AddSprite(305 - 5 * f, tx, ty - 40, 4 + 0.03 * (f - 10), 0, 6);
    StepSpinningSlashes(*this, InFrames(f, 17, 23) ? 3 : 0, tx, ty - 40, 7);
    if (InFrames(f, 10, 49)) {
        for (int k = 0; k < 4; k++) AddSprite(320 - 6 * f, tx, ty - 40, 0.4 + 0.005 * f, 0, 4);
    }
    if (InFrames(f, 10, 29)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(blade[1] / 100, blade[2] / 100, 1.6, 2.4 - 0.03 * f, kBladeSlant, 3);
        blade[1] += static_cast<int32_t>(12000 * std::cos(kBladeSlant));
        blade[2] += static_cast<int32_t>(12000 * std::sin(kBladeSlant));
    }
    ResetBlend();
    FlashScreen(f, 10, 25, 260 - 10 * f);
    ShakeScreen(f, 10, 34, 2 * (35 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20127::OnImpact()
{
    // A miss, or a strike that did nothing, heals nobody.
    const int64_t dealt = battle->pendingHp[battle->targetSlot];
    if (dealt <= 0) return;
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (!battle->GetUnit(slot)) continue;
        // Not 1: the healed enemies show no number.
        battle->hitFlags[slot] = 100;
        battle->pendingHp[slot] = -10 * dealt;
    }
}
