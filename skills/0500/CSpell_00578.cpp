// Spirit over the whole foe side, the strongest of the four: five orbs climb a widening spiral
// shedding coloured motes while pillars of light grow up from below the field. With ability
// 490 the caster stores a charge.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"
#include "skills/1300/SubSpells1300.h"

namespace {

constexpr ParticleGroup kOrbs = {0, 99};          // 3 radius, 4 angle (tenths), 5 scale, 6 picture
constexpr ParticleGroup kMotes = {100, 1999};     // 3 speed, 4 heading, 5 scale (thousandths), 6 picture
constexpr ParticleGroup kPillars = {2000, 2999};  // 3 rise, 4 x-scale (thousandths, also the life), 5 stretch, 6 amount

void SpawnPillar(CSpell& s, int f)
{
    int32_t* p = s.SpawnParticle(kPillars);
    if (!p) return;
    const int t = GetRand(359);
    const int u = GetRand(40);
    // Before frame 28 the reach is negative and puts the pillar on the mirrored side.
    const int reach = (u + 80) * ((f - 28) * 720) / 100;
    p[1] = static_cast<int32_t>(std::cos(Degrees(t)) * reach + 40000.0);
    p[2] = 90000;
    p[3] = 0;
    p[4] = 60 + GetRand(80);
    p[5] = 120 + GetRand(360);
    p[6] = 100 + GetRand(150);
}

}  // namespace

CSpell_00578::CSpell_00578(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00578::OnImpact()
{
    ChargeByAbility490(*this);
}

int CSpell_00578::Animate(int f)
{
    if (!BeginFrame(f, 130, 90)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/010.png", "img1/Spell/012.png", "img1/Spell/011.png", "img1/Spell/052.png",
                         "img1/Spell/078.png", "img1/Spell/016.png", "img1/Spell/017.png", "img1/Spell/014.png",
                         "img1/Spell/053.png", "img1/Spell/075.png", "img1/Spell/100.png", "img2/Spell/365.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00578.wav");
    }
    if (f <= 119) {
        SetBlend(kBlendAdd, 3 * f);
        DrawStretched(400, 600, 1.0, 0.02 * f + 0.5, 0, 11, false);
        DrawStretched(400, 600, 1.0, 0.02 * f + 0.5, 0, 11, false);
        ResetBlend();
        for (SkillParticle p : Live(kMotes)) {
            AddSprite(255, p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, p[6]);
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
            p[3] = p[3] * 100 / 120;
            p[5] = p[5] * 100 / 104;
            if (p[5] < 4) p[0] = 0;
        }
        if (f == 0) {
            for (int i = 0; i < 5; i++) {
                int32_t* p = SpawnParticle(kOrbs);
                if (!p) break;
                p[1] = 40000;
                p[2] = 44000;
                p[3] = 24000;
                p[4] = 720 * i;
                p[5] = 40;
                p[6] = i;
            }
        }
        // The orbs climb ever faster round a widening ring.
        for (SkillParticle p : Live(kOrbs)) {
            const double angle = TenthDegrees(p[4]);
            const int x = OrbitX(p[1], p[3], angle);
            const int y = OrbitYFlat(p[2], p[3], angle);
            AddSprite(255, x / 100, y / 100, p[5] / 100.0, 0, p[6]);
            p[0]++;
            p[2] -= 5 * p[0];
            p[4] += p[0];
            p[3] += 100;
            p[5] += 1;
            for (int n = 0; n < 2; n++) {
                int32_t* m = SpawnParticle(kMotes);
                if (!m) break;
                m[1] = x;
                m[2] = y;
                m[3] = GetRand(1000);
                m[4] = GetRand(359);
                m[5] = 100 + GetRand(300);
                m[6] = p[6] + 5;
            }
        }
        if (f <= 99) {
            for (int n = 0; n < f / 40 + 1; n++) SpawnPillar(*this, f);
        }
        // A pillar about doubles its height every frame: held once it spans the screen.
        for (SkillParticle p : Live(kPillars)) {
            SetBlend(kBlendAdd, p[6]);
            DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 10);
            ResetBlend();
            p[0]++;
            p[2] += p[3];
            p[4] -= 4;
            p[5] = WidenBand(p[5]);
            if (p[4] < 0) p[0] = 0;
        }
    }
    FlashScreen(f, 80, 119, 6 * f - 480);
    FlashScreen(f, 120, 129, 1560 - 12 * f);
    ShakeScreen(f, 0, 119, f / 6);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
