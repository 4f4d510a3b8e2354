// A vortex spirals into one foe and leaves it at 1 HP, paralysed, afraid and slowed.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20102::CSpell_20102(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20102::Animate(int f)
{
    // 3 distance (hundredths), 4 angle, 5 size, 6 pull divisor, 7 turn, 8 shrink.
    static constexpr ParticleGroup kVortex = {0, 99};
    if (!BeginFrame(f, 90, 50)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/244.png", "img1/Spell/084.png",
                         "img1/Spell/159.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20102.wav");
    }
    // From frame 80 the four sprites fade out together.
    auto amount = [f](int own) { return f >= 80 ? 255 - 25 * (f - 80) : own; };
    SetBlend(kBlendAdd, amount(10 * f));
    DrawRotated(tx, ty, 2, 0, 3);
    SetBlend(kBlendAlpha, amount(10 * f));
    DrawRotated(tx, ty, 1, Degrees(3 * f), 2);
    SetBlend(kBlendAdd, amount(4 * f));
    DrawRotated(tx, ty, 0.8, 0, 3);
    SetBlend(kBlendAlpha, amount(6 * f));
    DrawRotated(tx, ty, 0.1 + 0.01 * f, 0, 4);
    if (f <= 35) {
        static constexpr ParticleBurst kPiece = {
            kVortex, Fixed(0), Fixed(0),
            {Rand(60000, 60000), Rand(0, 359), Rand(400, 4000), Rand(106, 6), Rand(-4, 8), Rand(0, 10), Fixed(0)}};
        SpawnParticles(kPiece, 2, 0, 0);
    }
    for (SkillParticle p : Live(kVortex)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(tx * 100, p[3], angle) / 100;
        const int y = OrbitY(ty * 100, p[3], angle) / 100;
        SetBlend(kBlendAlpha, 255);
        DrawRotated(x, y, p[5] / 1000.0, 0, 0);
        DrawRotated(x, y, p[5] / 1250.0, 0, 1);
        SetBlend(kBlendAdd, 3 * p[0]);
        DrawRotated(x, y, p[5] / 800.0, 0, 3);
        p[0]++;
        p[3] = p[3] * 100 / p[6];
        p[5] = p[5] * 100 / 109 - p[8];
        p[4] += p[7];
        if (p[5] < 0) p[0] = 0;
    }
    ResetBlend();
    // Written as computed: the last frames' small negative amplitudes shake by a pixel or none.
    if (f <= 59) {
        SetShake(f / 3);
    } else {
        ShakeScreen(f, 60, 88, 24 - (f - 60));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20102::OnImpact()
{
    if (CUnit* target = battle->GetUnit(battle->targetSlot)) target->hp = 1;
}
