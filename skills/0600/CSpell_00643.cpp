// Nature on every foe: petals open under the common light as it rises.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

CSpell_00643::CSpell_00643(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00643::Animate(int f)
{
    const CommonLightRow& light = CommonLightOf(643);
    // The frame count and impact frame come from the common light row for spell 643, so the halos
    // keep the same timing as the light helpers at the end.
    if (!BeginFrame(f, light.total, light.impact)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/011.png", "img1/Spell/146.png", "img1/Spell/264.png", "img1/Spell/223.png",
                         "img1/Spell/240.png", "img1/Spell/263.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00643.wav");
        // This is seeded only on frame 0, before the halos first read it through LightHeight at
        // frame 30.
        scratch[kLightHeightWord] = kLightStartHeight;
    }
    if (f >= 30) {
        const int g = f - 30;
        const int y = LightHeight(*this);
        // At f = 30 the halos are 1.0 and 0.8 wide, and by f = 60 they are 2.8 and 2.0. Each is a
        // third as tall as it is wide.
        const double outer = 1 + 0.06 * g;
        const double inner = 0.8 + 0.04 * g;
        SetBlend(kBlendAdd, 500 - 5 * f);
        // The outer halo sinks one pixel a frame and its blend of 500 - 5f reaches 0 at f = 100.
        // The inner halo sinks half as fast and turns the other way.
        DrawTransformed(400, y + f, outer, outer / 3, Degrees(3 * f), 5, false);
        SetBlend(kBlendAdd, 370 - 4 * f);
        DrawTransformed(400, y + f / 2, inner, inner / 3, Degrees(-2 * f), 5, false);
        ResetBlend();
    }
    DrawLightBeamAndCross(*this, f, light);
    DrawLightCore(*this, f, light);
    RunLightFlares(*this, f, light);
    return EndCommonLight(*this, f, light);
}
