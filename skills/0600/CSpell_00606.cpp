// Nether over the whole foe side: an orb hangs over the field pouring a fountain of sparks
// while circles turn and pillars rise. At the impact the caster sheds its own lowerings and
// strikes the harder for them; with ability 178 every lowered foe takes more besides.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kFountain = {0, 499};  // 3 direction (degrees), 4 speed, 5 fall, 6 scale, 7, 8 amounts
constexpr ParticleGroup kDust = {500, 999};
constexpr ParticleGroup kPillars = {1000, 1199};

}  // namespace

CSpell_00606::CSpell_00606(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00606::OnImpact()
{
    if (!battle) return;
    if (CUnit* caster = Actor()) {
        int64_t lowered = 0;
        for (int entry = 10; entry <= 16; entry++) {
            UnitStatus& st = caster->status[entry];
            if (st.value >= 0) continue;
            lowered += st.value;
            st.value = 0;
            st.aux = 0;
        }
        // Every point of lowering the caster shed adds one and a half percent to each blow.
        const int64_t factor = 100 + (-lowered) * 3 / 2;
        for (int64_t& pending : battle->pendingHp) {
            if (pending > 0) pending = pending * factor / 100;
        }
    }
    AddDamageForLowerings(*this);
}

int CSpell_00606::Animate(int f)
{
    if (!BeginFrame(f, 120, 70)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/078.png", "img1/Spell/075.png", "img1/Spell/159.png",
                         "img1/Spell/026.png", "img1/Spell/084.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00606.wav");
    }
    const double inner = 0.7 + 0.003 * f;
    const double outer = 0.9 + 0.006 * f;
    SetBlend(kBlendAdd, f < 100 ? 15 * f : 240 - 12 * (f - 100));
    DrawTransformed(400, 250, inner, inner / 3, Degrees(3 * f), 0);
    DrawTransformed(400, 280, outer, outer / 3, Degrees(-4 * f), 0);
    ResetBlend();
    const int orb = f < 100 ? 25 * f : 240 - 12 * (f - 100);
    AlphaSprite(orb, 400, 160, 0.8 + 0.008 * f, 0, 3);
    AddSprite(orb, 400, 160, 0.8 + 0.008 * f, 0, 3);
    if (f <= 60 && f % 2 == 0) {
        const ParticleBurst pillar = {
            kPillars, RandDown(550 + 3 * f, 6 * f + 300), Fixed(300),
            {Fixed(0), Rand(60, 80), Fixed(10000), Rand(50, 3 * f + 80), Fixed(0), Fixed(0), Fixed(0)},
        };
        SpawnParticles(pillar, 1, 0, 0);
    }
    UpdateColumns(*this, kPillars, 2);
    if (f <= 79) SpawnFieldDust(*this, kDust, f, 290);
    UpdateScaleSparks(*this, kDust, {.slot = 2, .blend = kBlendAlpha});
    if (f <= 80) {
        for (int n = 0; n < 3; n++) {
            int32_t* p = SpawnParticle(kFountain);
            if (!p) break;
            p[1] = 40000;
            p[2] = 16000;
            p[3] = GetRand(220) + 140;
            p[4] = GetRand(10 * f + 400) + 400;
            p[5] = 0;
            p[6] = GetRand(f / 2 + 20) + 5;
            p[7] = p[8] = GetRand(3 * f + 100) + 200;
        }
    }
    // The drops burst out of the orb and fall back as they fade.
    for (SkillParticle p : Live(kFountain)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 2);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 2);
        AlphaSprite(p[8], p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 4);
        p[0]++;
        const double direction = Degrees(p[3]);
        p[1] += static_cast<int32_t>(std::cos(direction) * p[4]);
        p[2] += static_cast<int32_t>(std::sin(direction) * p[4]) + p[5];
        p[5] += 40;
        p[7] -= 6;
        p[8] -= 10;
    }
    if (f <= 69) {
        const double glow = 1.2 + 0.02 * f;
        AddSprite(4 * f - 40, 400, 160, glow, 0, 5);
        AddSprite(4 * f - 200, 400, 160, glow, 0, 5);
    }
    FlashScreen(f, 70, 89, 720 - 8 * f);
    if (f <= 69) {
        SetShake(f / 4);
    } else {
        ShakeScreen(f, 70, 99, (100 - f) / 4);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
