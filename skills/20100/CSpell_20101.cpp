// A disc of darkness turns under the party's row and streaks spin up from it: the whole other
// side is weighed down and slowed.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20101::CSpell_20101(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20101::Animate(int f)
{
    // 1, 2 base point (hundredths), 3 spin angle, 4 width, 5 height (thousandths).
    static constexpr ParticleGroup kStreaks = {0, 99};
    if (!BeginFrame(f, 90, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/255.png", "img1/Spell/159.png", "img1/Spell/139.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20101.wav");
    }
    // Everything stands around the middle of the party's row.
    const int fade = f <= 79 ? 10 * f : 255 - 25 * (f - 80);
    SetBlend(kBlendAlpha, fade);
    DrawStretched(400, 540, 8, 8 / 3.0, 0, 1);
    SetBlend(kBlendAdd, fade);
    DrawTransformed(400, 500, 2, 2 / 3.0, Degrees(5 * f), 2);
    SetBlend(kBlendAlpha, fade);
    DrawStretched(400, 500, 2, 2 / 3.0, 0, 1);
    if (f <= 50) {
        for (int n = 0; n < 2; n++) {
            int32_t* w = SpawnParticle(kStreaks);
            if (!w) break;
            const int r = GetRand(40000);
            const double t = Degrees(GetRand(359));
            w[1] = OrbitX(40000, r, t);
            w[2] = OrbitYFlat(50000, r, t);
            w[3] = 2000 + GetRand(10000);
            w[4] = 30 + GetRand(200);
            w[5] = 3000 + GetRand(15000);
        }
    }
    for (SkillParticle p : Live(kStreaks)) {
        const double spin = Degrees(p[3]);
        SetBlend(kBlendAlpha, 255);
        DrawStretched(OrbitX(p[1], 270, spin) / 100, OrbitY(p[2], 270, spin) / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 0);
        p[0]++;
        p[3] = p[3] * 100 / 110;
        p[5] = p[5] * 100 / 115;
    }
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
