// Eight embers ring one point of the other side under a turning ring; the whole side may be
// poisoned, paralysed, weighed down and shocked, and the caster waits long after.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20085::CSpell_20085(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20085::Animate(int f)
{
    static constexpr ParticleGroup kEmitters = {0, 99};    // whole pixels
    static constexpr ParticleGroup kEmbers = {100, 999};   // 3 y speed, 4 scale (thousandths), 5 life
    if (!BeginFrame(f, 100, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/025.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20085.wav");
    }
    // A second veil: it darkens slowly, jumps at the impact and clears to the end.
    FlashScreen(f, 0, 39, system ? system->Min(2 * f, 70) : 2 * f, 0, kBlendAlpha);
    FlashScreen(f, 40, 99, 500 - 5 * f, 0, kBlendAlpha);
    SetBlend(kBlendAdd, f <= 89 ? 12 * f : 2505 - 25 * f);
    DrawTransformed(tx, ty, 1.0, 0.33, Degrees(2 * f), 0);
    if (f >= 40) {
        const double wide = 1.6 + 0.012 * (f - 40);
        SetBlend(kBlendAdd, 495 - 6 * f);
        DrawTransformed(tx, ty, wide, wide / 3, Degrees(2 * f), 0);
    }
    // The eight emitters ring the target on an ellipse, from its top going clockwise.
    if (f <= 28 && f % 4 == 0) {
        if (int32_t* w = SpawnParticle(kEmitters)) {
            const int k = static_cast<int>(w - scratch) / kEmitters.width;
            const double around = Degrees(45 * k - 90);
            w[1] = OrbitX(tx, 180, around);
            w[2] = OrbitY(ty - 10, 60, around);
        }
    }
    for (SkillParticle p : Live(kEmitters)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(p[1], p[2], 0.15, 0, 1);
        p[0]++;
        if (f > 85) continue;
        if (int32_t* e = SpawnParticle(kEmbers)) {
            e[1] = (p[1] + 16 - GetRand(32)) * 100;
            e[2] = (p[2] + 20 - GetRand(60)) * 100;
            e[3] = -GetRand(240);
            // Embers shed after the impact start smaller the later they come.
            const int scale = 30 + GetRand(70);
            e[4] = f >= 40 ? scale * (280 - 2 * f) / 100 : scale;
            e[5] = 100 + GetRand(100);
        }
    }
    for (SkillParticle p : Live(kEmbers)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 1);
        p[0]++;
        p[2] += p[3];
        p[3] = p[3] * 100 / 105;
        p[4] = p[4] * 100 / 110;
        p[5] -= 10;
        if (p[5] < 0) p[0] = 0;
    }
    ResetBlend();
    ShakeScreen(f, 40, 54, 55 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
