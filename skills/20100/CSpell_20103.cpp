// The screen splits along the party's row as a blade sweeps it: every member it hits loses half
// its HP.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20103::CSpell_20103(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20103::Animate(int f)
{
    // Spores with a fixed drawing turn in word 8.
    static constexpr ParticleGroup kSparks = {0, 499};
    static constexpr SporeRolls kTurned = {Rand(400, 800), Rand(0, 3599), Rand(-32, 64), Rand(50, 400), Rand(200, 120),
                                           Rand(0, 359)};
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        // Two copies of the screen, released with the pictures at the end.
        images[0] = MakeScreen(800, 500, 0);
        images[1] = MakeScreen(800, 100, 0);
        LoadSpellImage(2, "img1/Spell/240.png");
        LoadSpellImage(3, "img1/Spell/229.png");
        LoadSpellImage(4, "img1/Spell/189.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20103.wav");
    }
    if (f == 10) {
        // The battle as it stands now, veil included: the upper part and the party's row.
        GetDrawScreenGraph(0, 0, 800, 500, images[0], 1);
        GetDrawScreenGraph(0, 500, 800, 600, images[1], 1);
    }
    if (f >= 10) {
        FlashScreen(f, 10, 59, 400 - 10 * f, 0, kBlendAlpha);
        SetBlend(kBlendAlpha, 350 - 10 * f);
        if (system) {
            system->DrawSprite(12 - 4 * f, 0, Image(0), 0, 0);
            system->DrawSprite(4 * f - 12, 500, Image(1), 0, 0);
        }
        const int cut = 460 - 6 * f;
        SetBlend(kBlendAdd, cut);
        DrawStretched(400, 500, 2, 4 - 0.92 * (f - 10), 0, 2);
        SetBlend(kBlendAdd, cut);
        DrawRotated(120 * (f - 10), 500, 0.66, 0, 3);
        if (f <= 29) SpawnSpores(*this, kSparks, 8, Rand(90 * (f - 10) - 40, 80), Fixed(500), kTurned);
        for (SkillParticle p : Live(kSparks)) {
            SetBlend(kBlendAdd, p[7]);
            DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, Degrees(p[8]), 4);
            AdvanceSpore(p);
        }
        ResetBlend();
        FlashScreen(f, 10, 29, 210 - 7 * f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20103::OnImpact()
{
    for (int slot = 0; slot < 4; slot++) {
        CUnit* u = battle->GetUnit(slot);
        if (u && battle->hitFlags[slot] > 0) u->hp /= 2;
    }
}
