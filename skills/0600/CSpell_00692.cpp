// Cold on every foe that lowers the mind: spray drifts over the whole screen under a dark
// backdrop while waterspouts fall ever thicker and splash, and rain pours down.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 heading (tenths), 4 speed, 5 scale, 7 drawn angle (tenths), 8 the tilt it settles to, 9
// amount; thousandths of a pixel anywhere on the screen.
constexpr ParticleBurst kSpray = {
    {2000, 2499}, Rand(0, 800), Rand(0, 600),
    {Rand(2400, 600), Rand(400, 2400), Rand(400, 1000), Fixed(0), Rand(0, 3599), Rand(-200, 400), Rand(255, 200)},
    1000,
};

void ChillTheMind(CSpell& s)
{
    s.effects[13].amount += -36;
    s.effects[13].chance = 4 * s.level + 96;
}

}  // namespace

CSpell_00692::CSpell_00692(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = ChillTheMind});
}

int CSpell_00692::Animate(int f)
{
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/080.png", "img1/Spell/081.png", "img1/Spell/283.png", "img1/Spell/103.png"});
        LoadSpellImage(6, "img1/Spell/115.png");
        LoadSpellImage(7, "img1/Spell/102.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00692.wav");
    }
    AddSprite(f <= 89 ? 4 * f : 975 - 8 * f, 400, 540, 2.4, 3.1415922, 6);
    if (f <= 79) SpawnParticles(kSpray, 5, 0, 0);
    UpdateRisingMotes(*this, kSpray.group, 102, 7);
    RunWaterspouts(*this, f, GetTargetScreenY(), 100);
    if (f <= 79) SpawnParticles(kFallingRain, 12, 0, 0);
    UpdateRain(*this, 128, 100.0, 0);
    FlashScreen(f, 50, 79, f - 50);
    FlashScreen(f, 80, 99, 8 * f - 610);
    if (f <= 105) {
        ShakeScreen(f, 30, 105, (f - 30) / 4);
    } else {
        ShakeScreen(f, 106, 115, 2 * (116 - f));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
