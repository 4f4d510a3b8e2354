// The vanished caster drops on the whole front row from above and lands in a ring of dust;
// it takes its own picture back.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kColumns = {1200, 1499};  // whole pixels; 3 x scale, 4 y scale (thousandths), 5 amount

constexpr ParticleBurst kColumn = {
    kColumns, Rand(0, 800), Fixed(300), {Rand(60, 80), Fixed(10000), Rand(100, 150), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
    1};

}  // namespace

CSpell_20088::CSpell_20088(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20088::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/009.png", "img1/Spell/052.png", "img1/Spell/053.png", "img1/Spell/005.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20088.wav");
    }
    // Everything stands on fixed points above and on the party's line, not on the target.
    AddSprite(f <= 59 ? 10 * f : 255 - 25 * (f - 60), 400, -160, 3 + 0.05 * f, 0, 0);
    if (f >= 30) {
        SetBlend(kBlendAlpha, 480 - 6 * f);
        DrawStretched(400, 500, 2, 2 / 3.0, 0, 0);
        const double s = 6 + 0.05 * (f - 30);
        SetBlend(kBlendAlpha, 700 - 10 * f);
        DrawStretched(400, 500, s, s / 3, 0, 3);
    }
    if (InFrames(f, 20, 29)) {
        AddSprite(255, 400, 80 * (f - 20) - 300, 3, 0, 1);
    } else if (InFrames(f, 30, 34)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(400, 500, 3, 3 - 0.6 * (f - 30), 0, 1);
    }
    if (InFrames(f, 20, 40)) SpawnParticles(kColumn, 1, 0, 0);
    for (SkillParticle p : Live(kColumns)) {
        SetBlend(kBlendAdd, p[5]);
        DrawStretched(p[1], p[2], p[3] / 1000.0, p[4] / 1000.0, 0, 2);
        p[0]++;
        p[3] -= 4;
        p[4] += p[3] * 100 / 94;
        if (p[3] < 0) p[0] = 0;
    }
    FlashScreen(f, 30, 49, 615 - 12 * f);
    ShakeScreen(f, 30, 59, 60 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20088::OnImpact()
{
    // Every caster gets back the picture it was built with, not enemy 201 alone: another one
    // would stay blank for the rest of the battle.
    if (CUnit* caster = battle->GetUnit(battle->actorSlot)) caster->SwapPicture(caster->picturePath);
}
