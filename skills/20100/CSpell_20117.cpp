// Light turns over the caster and motes rise from it: it regains half its HP and hardens.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20117::CSpell_20117(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20117::Animate(int f)
{
    // Twenty-word records; 1, 2 position, 3 rise (hundredths), 4 scale (hundredths), 5 turn,
    // 6 its step, 7 alpha, 8 its fall.
    static constexpr ParticleGroup kMotes = {500, 999, 20};
    // When BeginFrame reports false the animation ends at once with kAnimateDone, before anything
    // is drawn or any mote is spawned or stepped.
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/316.png", "img1/Spell/033.png", "img2/Spell/317.png", "img1/Spell/032.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20117.wav");
    }
    // The amount climbs 12 a frame to 468 at f = 39, then restarts at 255 on f = 40 and falls 25 a
    // frame, down to 5 at f = 50.
    SetBlend(kBlendAdd, f <= 39 ? 12 * f : 1255 - 25 * f);
    DrawTransformed(tx, ty, 0.75, 0.25, Degrees(6 * f), 0);
    SetBlend(kBlendAdd, f <= 39 ? 4 * f : 1160 - 25 * f);
    DrawTransformed(tx, ty, 9, 3, 0, 3);
    SetBlend(kBlendAdd, 255 - 12 * f);
    DrawRotated(tx, ty, 3.5 + 0.03 * f, 0, 2);
    // Three motes are spawned on each of frames 0..39, at the target's point scaled to hundredths
    // so that they match the records' units.
    if (f <= 39) {
        static constexpr ParticleBurst kMote = {
            kMotes, Rand(-100, 200), Rand(-20, 40),
            {Rand(200, 400), Rand(15, 45), Rand(0, 359), Rand(2, 4), Rand(128, 128), Rand(6, 3), Fixed(0)}};
        SpawnParticles(kMote, 3, tx * 100, ty * 100);
    }
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[4] / 100.0, Degrees(p[5]), 1);
        p[0]++;
        p[2] -= p[3];
        p[5] += p[6];
        p[7] -= p[8];
    }
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20117::OnImpact()
{
    const int caster = battle->actorSlot;
    // Lowering the caster's pending HP by half its maximum is the heal: a maximum of 999 gives 999
    // * 50 / 100 = 499.
    if (CUnit* u = battle->GetUnit(caster)) battle->pendingHp[caster] -= u->stats[StatMaxHp] * 50 / 100;
}
