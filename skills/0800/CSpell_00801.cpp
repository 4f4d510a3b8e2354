// The caster braces itself: two states the damage rule reads (64 and 65) are set, under a ring
// of light pillars widening about it.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0800/PartySpells0800.h"

namespace {

constexpr ParticleGroup kRing = {500, 999};

}  // namespace

CSpell_00801::CSpell_00801(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.levelRule = false});
}

int CSpell_00801::Animate(int f)
{
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/262.png", "img1/Spell/267.png", "img1/Spell/012.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00724.wav");
        for (int k = 0; k < 10; k++) {
            int32_t* p = SpawnParticle(kRing);
            if (!p) break;
            p[1] = GetTargetScreenX() * 100;
            p[2] = GetTargetScreenY() * 100;
            p[3] = 36 * k - 2;
            p[4] = 3600;
            p[5] = 5;
            p[6] = 200;
        }
    }
    for (SkillParticle p : Live(kRing)) {
        const double angle = Degrees(p[3]);
        const int px = OrbitX(p[1], p[4], angle) / 100;
        const int py = OrbitYFlat(p[2], p[4], angle) / 100;
        SetBlend(kBlendAdd, 320 - 4 * p[0]);
        DrawRotated(px, py, p[6] / 1000.0, p[0] * kDegree * 8, 2);
        DrawStretched(px, py, p[6] / 4000.0, 30.0, 0, 2);
        ResetBlend();
        p[0]++;
        p[3] += p[5];
        p[4] = p[4] * 102 / 100;
        p[6] = p[6] * 102 / 100;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_00801::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster) return;
    caster->status[65].value = 1;
    caster->status[64].value = 1;
}
