// Wind on every foe, a sure hit: crossed cuts open all over the middle of the field and thin
// away where they stand.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 1, 2 centre, 3 radius, 4 angle (degrees), 5 width, 6 length (hundredths)
constexpr ParticleBurst kCuts = {
    {1200, 1499}, Fixed(400), Fixed(280),
    {Rand(6000, 32000), Rand(0, 359), Rand(60, 320), Fixed(400), Fixed(0), Fixed(0), Fixed(0)},
};

}  // namespace

CSpell_00682::CSpell_00682(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00682::Animate(int f)
{
    if (!BeginFrame(f, 85, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/243.png", "img1/Spell/239.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00682.wav");
    }
    if (f <= 59) SpawnParticles(kCuts, 1, 0, 0);
    for (SkillParticle p : Live(kCuts.group)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitY(p[2], p[3], angle) / 100;
        SetBlend(kBlendAdd, 255);
        DrawStretched(x, y, p[5] / 100.0, p[6] / 100.0, angle, 0);
        DrawStretched(x, y, p[6] / 100.0, p[5] / 100.0, Degrees(p[4] + 90), 1);
        ResetBlend();
        p[0]++;
        p[5] = p[5] * 100 / 120;
    }
    FlashScreen(f, 40, 51, 416 - 8 * f);
    if (f <= 59) {
        ShakeScreen(f, 5, 59, 15);
    } else {
        ShakeScreen(f, 60, 74, 75 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
