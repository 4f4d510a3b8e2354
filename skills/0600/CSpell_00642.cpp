// Wind on every foe: the common light rises while whirlwinds climb the field, each leaving
// a trail of turning rings.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kWhirlwinds = {100, 199};  // 3 speed, 4 heading (tenths), 5 turn, 6 size
constexpr ParticleGroup kRings = {200, 499};       // pixels: 3 size, 4 angle (tenths), 5 spin

bool LeftTheField(SkillParticle p)
{
    return p[2] < -100 * 100 || p[1] < -200 * 100 || p[1] > 1000 * 100;
}

}  // namespace

CSpell_00642::CSpell_00642(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00642::Animate(int f)
{
    const CommonLightRow& light = CommonLightOf(642);
    if (!BeginFrame(f, light.total, light.impact)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/053.png", "img1/Spell/009.png", "img1/Spell/214.png", "img1/Spell/222.png",
                         "img1/Spell/239.png", "img1/Spell/248.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00642.wav");
        scratch[kLightHeightWord] = kLightStartHeight;
    }
    DrawLightBeamAndCross(*this, f, light);
    DrawLightCore(*this, f, light);
    RunLightFlares(*this, f, light);
    if (f == 30 || f == 35 || f == 40 || f == 45) {
        const ParticleBurst whirlwind = {
            kWhirlwinds, Rand(0, 800), Fixed(800),
            {Fixed(2600), Rand(2600, 200), Rand(-24, 48), Fixed(450), Fixed(0), Fixed(0), Fixed(0)},
        };
        SpawnParticles(whirlwind, 1, 0, 0);
    }
    // A whirlwind is never drawn: it leaves two rings a frame, the frame it leaves the field too.
    for (SkillParticle p : Live(kWhirlwinds)) {
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        p[6] = p[6] * 104 / 100;
        if (LeftTheField(p)) p[0] = 0;
        for (int below : {0, 8}) {
            const ParticleBurst ring = {
                kRings, Fixed(0), Fixed(below),
                {Fixed(p[6]), Rand(0, 3600), Rand(36, 36), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
                1,
            };
            SpawnParticles(ring, 1, p[1] / 100, p[2] / 100);
        }
    }
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, 320 - 8 * p[0]);
        DrawTransformed(p[1], p[2], p[3] / 1000.0, p[3] / 3000.0, TenthDegrees(p[4]), 5, false);
        ResetBlend();
        p[0]++;
        p[4] += p[5];
        if (p[0] >= 40) p[0] = 0;
    }
    return EndCommonLight(*this, f, light);
}
