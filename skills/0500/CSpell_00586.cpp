// Wind on one foe in twenty-three strikes round it, each announced by a blade flying in and
// bursting, ever faster. Hit or miss, the caster is quickened.
#include <algorithm>

#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr StrikeLook kStrikes = {
    .burstAge = 10, .glowAmount = 220, .bladeDirection = -1, .bladeSpeed = -24000, .bladeScale = 100,
    .shardWidth = 400, .shardGrowth = 10,
};

// The strikes come ever closer together, then on every second frame.
bool StrikesAt(int f)
{
    // The gaps between the early strikes shrink from 14 to 11, 9, 7, 6, 5, 4 and then 3. These
    // eleven frames and the twelve odd frames from 67 to 89 make the twenty-three strikes.
    static constexpr int kEarly[] = {0, 14, 25, 34, 41, 47, 52, 56, 59, 62, 65};
    for (int e : kEarly) {
        if (f == e) return true;
    }
    return f >= 67 && f <= 89 && f % 2 == 1;
}

}  // namespace

CSpell_00586::CSpell_00586(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00586::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster) return;
    // Entry 14 rises by 2 × level + 22, so level 5 gives 32, and it is capped at 100. The sum is
    // taken in 64 bits, so a large value cannot overflow before the cap.
    int32_t& agility = caster->status[14].value;
    agility = static_cast<int32_t>(std::min<int64_t>(int64_t(agility) + 2 * level + 22, 100));
}

int CSpell_00586::Animate(int f)
{
    if (!BeginFrame(f, 128, 90)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(4, "img1/Spell/165.png");
        LoadSpellImage(5, "img1/Spell/055.png");
        LoadSpellImage(6, "img1/Spell/039.png");
        LoadSpellImage(7, "img1/Spell/158.png");
        LoadSpellImage(8, "img1/Spell/062.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00586.wav");
    }
    if (StrikesAt(f)) {
        // Each strike lands up to 100 pixels either side of the target, and from 60 below it to
        // 140 above it.
        const int x = GetTargetScreenX() + 100 - GetRand(200);
        SpawnStrike(*this, x, GetTargetScreenY() + 60 - GetRand(200));
    }
    RunStrikes(*this, kStrikes);
    // Each of the first four flashes starts at 50 on its strike frame and fades to 0 over ten
    // frames; from frame 41 one ten-frame pulse repeats.
    FlashScreen(f, 0, 13, 50 - 5 * f);
    FlashScreen(f, 14, 24, 50 - 5 * (f - 14));
    FlashScreen(f, 25, 33, 50 - 5 * (f - 25));
    FlashScreen(f, 34, 40, 50 - 5 * (f - 34));
    FlashScreen(f, 41, 99, 50 - 5 * (f % 10));
    FlashScreen(f, 70, 109, 7 * (f - 80));
    FlashScreen(f, 110, 119, 120 - 12 * (f - 110));
    // Each of the first four strikes resets the shake to 14. From frame 41 it climbs from 8 to 20
    // by frame 103.
    if (f <= 13) {
        SetShake(14 - f);
    } else if (f <= 24) {
        SetShake(28 - f);
    } else if (f <= 33) {
        SetShake(39 - f);
    } else if (f <= 40) {
        SetShake(48 - f);
    } else {
        ShakeScreen(f, 41, 103, (f - 40) / 5 + 8);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
