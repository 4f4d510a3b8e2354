// Nether over the whole foe side that only the fearful feel, and that ends every fear in the
// battle: a swirl rises from the middle of the field round a column of motes, then sparks fan
// out under a red flash.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kSwirl = {1000, 1099};  // 3 angle, 4 radius, 5 turn, 6 scale

constexpr ParticleBurst kSwirlRolls = {
    kSwirl, Fixed(400), Fixed(420),
    {Rand(0, 359), Rand(3000, 18000), Rand(2, 4), Rand(100, 200), Fixed(0), Fixed(0), Fixed(0)},
};

}  // namespace

CSpell_00568::CSpell_00568(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// The two passes must stay in this order. The first zeroes the positive pending HP (damage) of any
// unit whose entry 4 is exactly 0 and leaves heals alone. The second then clears entry 4 on every
// unit on both sides. If they were swapped, every unit would read as unafraid and lose its damage.
void CSpell_00568::OnImpact()
{
    if (!battle) return;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        const CUnit* unit = battle->GetUnit(slot);
        if (unit && unit->status[4].value == 0 && battle->pendingHp[slot] > 0) battle->pendingHp[slot] = 0;
    }
    for (int slot = 0; slot < kBattleSlots; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        if (unit && unit->status[4].value >= 1) unit->status[4] = {0, 0};
    }
}

int CSpell_00568::Animate(int f)
{
    if (!BeginFrame(f, 110, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/025.png", "img1/Spell/067.png", "img1/Spell/150.png",
                         "img1/Spell/016.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00568.wav");
    }
    DrawDoubleRing(*this, f, {400, 400, 100, 55, 2.2});
    RunMoteColumn(*this, f, 40000, 36000);
    // One swirl particle every other frame through frame 50, 26 in all.
    if (f <= 50 && f % 2 == 0) SpawnParticles(kSwirlRolls, 1, 0, 0);
    for (SkillParticle p : Live(kSwirl)) {
        const double angle = Degrees(p[3]);
        const int x = OrbitX(p[1], p[4], angle) / 100;
        const int y = OrbitYFlat(p[2], p[4], angle) / 100;
        // From frame 55 each particle is drawn alpha-blended with picture 3 at 1000/660, about 1.5
        // times its scale. From frame 100 its amount drops 20 a frame and reaches 0 at 110.
        if (f < 55) {
            AddSprite(std::min(190, 10 * p[0]), x, y, p[6] / 1000.0, Degrees(8 * p[0]), 2);
        } else {
            AlphaSprite(f >= 100 ? 200 - 20 * (f - 100) : std::min(190, 10 * p[0]), x, y, p[6] / 660.0,
                        Degrees(8 * p[0]), 3);
        }
        p[0]++;
        // Each frame a particle climbs 2 pixels, its radius grows 2% (3000 becomes 3060) and its
        // scale grows 1%.
        p[2] -= 200;
        p[3] += p[5];
        p[4] = p[4] * 102 / 100;
        p[6] = p[6] * 101 / 100;
    }
    if (f == 55) SpawnSparkFan(*this, Fixed(400), Fixed(320), 0, 0);
    UpdateSparkFan(*this, 4);
    // A red flash falls 10 a frame, from 200 at frame 55 to 10 at 74, while the shake falls from
    // 20 to 1.
    FlashScreen(f, 55, 74, 200 - 10 * (f - 55), GetColor(255, 0, 0));
    ShakeScreen(f, 55, 74, 75 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
