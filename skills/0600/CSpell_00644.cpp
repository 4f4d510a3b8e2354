// Magic on one foe: rings of light stand up round it on a widening ellipse while the common
// light rises.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kRings = {100, 499};  // 3 radius, 4 angle (degrees), 5 size, 6 height, 7 amount

}  // namespace

CSpell_00644::CSpell_00644(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00644::Animate(int f)
{
    const CommonLightRow& light = CommonLightOf(644);
    if (!BeginFrame(f, light.total, light.impact)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/012.png", "img1/Spell/030.png", "img1/Spell/261.png", "img1/Spell/224.png",
                         "img1/Spell/236.png"});
        LoadSpellImage(16, "img1/Spell/030.png");
        LoadSpellImage(17, "img1/Spell/157.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00644.wav");
        scratch[kLightHeightWord] = kLightStartHeight;
    }
    if (InFrames(f, 30, 59)) {
        if (int32_t* w = SpawnParticle(kRings)) {
            // Each ring stands 20 degrees on from the last, by its record's number.
            const int record = static_cast<int>(w - scratch) / kRings.width;
            w[3] = 500 * f - 5000;
            w[4] = 20 * record;
            w[5] = 60;
            w[6] = 600;
            w[7] = 300;
        }
    }
    for (SkillParticle p : Live(kRings)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(tx * 100, p[3], angle) / 100;
        const int y = OrbitYFlat(ty * 100, p[3], angle) / 100;
        SetBlend(kBlendAdd, p[7]);
        DrawStretched(x, y, p[5] / 100.0, p[5] / 300.0, 0, 16);
        DrawStretched(x, y, 2.0, p[6] / 100.0, -1.5707961, 17);
        ResetBlend();
        p[0]++;
        p[6] = p[6] * 100 / 106;
        p[7] -= 10;
    }
    DrawLightBeamAndCross(*this, f, light);
    DrawLightCore(*this, f, light);
    RunLightFlares(*this, f, light);
    return EndCommonLight(*this, f, light);
}
