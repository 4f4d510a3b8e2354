// A bloom opens on the target among spinning petals: a nature blow on the whole other side
// whose attack share grows with the level.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20176::CSpell_20176(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, nullptr, EnemyPowerRule::kAttackByLevel);
}

int CSpell_20176::Animate(int f)
{
    // Whole pixels; 3 scale, 4 its step (hundredths), 5 angle, 6 spin, 7 alpha, 8 fading
    static constexpr ParticleGroup kPetals = {0, 99};
    if (!BeginFrame(f, 64, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img3/Spell/410.png", "img3/Spell/411.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/20176.wav");
    }
    AddSprite(f <= 29 ? 25 * f : 705 - 15 * f, tx, ty, 0.6 + 0.025 * f, 0, 0);
    // Half the petals open from nothing, the others close to nothing.
    if (f <= 27 && f % 3 == 0) {
        if (int32_t* w = SpawnParticle(kPetals)) {
            w[1] = tx - 100 + GetRand(200);
            w[2] = ty - 100 + GetRand(200);
            const bool opening = GetRand(1) == 1;
            w[3] = opening ? 0 : 34 + GetRand(66);
            w[4] = (6 + GetRand(6)) * (opening ? 1 : -1);
            w[5] = GetRand(359);
            w[6] = (16 + GetRand(8)) * (GetRand(1) == 1 ? 1 : -1);
            w[7] = GetRand(64);
        }
    }
    for (SkillParticle p : Live(kPetals)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1], p[2], p[3] / 100.0, Degrees(p[5]), 1);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        if (p[8] == 0 && p[7] >= 500) p[8] = 1;
        p[7] += p[8] ? -50 : 50;
    }
    ResetBlend();
    int shake = 0;
    if (f <= 14) {
        shake = f;
    } else if (f <= 29) {
        shake = 15;
    } else if (f <= 39) {
        shake = 40 - f;
    }
    SetShake(shake);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
