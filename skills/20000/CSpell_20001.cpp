// The caster heals itself under a narrowing column of light.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};  // 3, 4 speed, 5 scale, 6 amount, 7 angle
// An index into scratch rather than a width; the word it names must keep its value from frame to
// frame for the column to narrow.
constexpr int kColumnWidth = 99999;        // thousandths

}  // namespace

CSpell_20001::CSpell_20001(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20001::Animate(int f)
{
    if (!BeginFrame(f, 66, 25)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 128);
    if (f == 1) {
        // 2000 thousandths draws the column at twice its width.
        scratch[kColumnWidth] = 2000;
        LoadSpellImages({"img1/Spell/102.png", "img1/Spell/110.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20001.wav");
    }
    if (f < 40) {
        const ParticleBurst motes = {
            kMotes, Rand(-30, 60), RandDown(0, 40),
            {RandDown(40, 80), Rand(0, 400), Rand(33, 66), Fixed(255), Rand(0, 359), Fixed(0), Fixed(0)}};
        // The spawn point climbs 2 pixels a frame, so later motes start higher.
        SpawnParticles(motes, 1, tx * 100, (ty - 2 * f) * 100);
    }
    for (SkillParticle p : Live(kMotes)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 0);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[4] += 8;
        p[6] -= 10;
        // Each record spins 1 to 4 degrees a frame, chosen by its record number modulo 4.
        p[7] += p.record % 4 + 1;
    }
    int32_t& width = scratch[kColumnWidth];
    SetBlend(kBlendAdd, 20 * f);
    DrawStretched(tx, 200, width / 1000.0, 1.0, 0, 1);
    // Shrinks by 100/110 a frame with truncation: 2000, 1818, 1652, 1501, down to about a tenth of
    // the start after 24 frames.
    width = width * 100 / 110;
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
