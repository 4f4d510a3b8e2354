// A blow at one foe that may strike three times as hard, the likelier the worse the party
// fares: an orb rises from the target gathering light; a tripled strike ends under a great seal
// among slashes and shards, an ordinary one under a glow.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// The orb's slot: field 3 is its heading in degrees, 4 its speed in hundredths of a pixel, 5 its
// scale in hundredths and 6 its additive amount, which climbs by 10 a frame.
constexpr ParticleGroup kOrb = {0, 99};            // 3 heading, 4 speed, 5 scale, 6 amount
constexpr ParticleGroup kGatherers = {100, 999};   // 3 radius, 4 angle, 5 scale (thousandths), 6 shrink, 7 amount
constexpr ParticleGroup kSlashes = {1000, 1199};
constexpr ParticleGroup kSealShards = {1200, 1499};
// These slots are the first hundred of kSlashes; on any frame Animate runs only one of the two
// finishing branches, chosen by the scratch[kTripled] flag.
constexpr ParticleGroup kGlowShards = {1000, 1099};

constexpr int kTripled = 99999;    // 1 once the hook has tripled the strike
constexpr int kSealAngle = 99997;  // tenths of a degree

// Each frame a gatherer's radius and scale are divided by (100 + field 6) / 100, so a shrink of 3
// turns a radius of 20000 into 19417.
constexpr ParticleBurst kGathererRolls = {
    kGatherers, Fixed(0), Fixed(0),
    {Rand(20000, 20000), Rand(0, 359), Rand(300, 400), Rand(2, 4), Fixed(1), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kSlashRolls = {
    kSlashes, Fixed(0), Fixed(0),
    {Rand(60, 600), Rand(2, 10), Rand(300, 1600), RandDown(-20, 30), Rand(0, 180), Rand(560, 320), Fixed(0)},
};
constexpr ParticleBurst kSealShardRolls = {
    kSealShards, RandDown(30, 60), RandDown(-100, 60),
    {Rand(0, 359), Rand(2600, 5200), Rand(8, 120), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kGlowShardRolls = {
    kGlowShards, RandDown(30, 60), RandDown(-100, 60),
    {Rand(0, 359), Rand(2000, 4000), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

// Two points for every ailment or lowered stat of a unit (the struck foe counts double).
int PlightOf(const CUnit* unit, int weight)
{
    int points = 0;
    // Entries 0 to 6 count when 1 or more, entries 10 to 16 only when negative; a unit with entry
    // 0 set and one lowered stat gives 4 points at weight 2, or 8 at weight 4.
    for (int e = 0; e <= 6; e++) points += unit->status[e].value >= 1 ? weight : 0;
    for (int e = 10; e <= 16; e++) points += unit->status[e].value < 0 ? weight : 0;
    return points;
}

// Spins the seal by ((100 - f) / 2 * (100 - f) / 2) / 3 tenths of a degree a frame, which slows to
// nothing: at f = 51 that is 24 * 49 / 2 / 3 = 196, or 19.6 degrees, and from frame 98 it is 0.
void DrawSeal(CSpell& s, int f, int tx, int ty)
{
    const double a = TenthDegrees(s.scratch[kSealAngle]);
    s.SetBlend(kBlendAdd, 320 - 5 * (f - 51));
    s.DrawRotated(tx, ty - 130, 2.0, a, 6);
    s.DrawRotated(tx, ty - 130, 2.0, a, 6);
    s.DrawRotated(tx, ty - 130, 2.5, -a, 6);
    s.DrawTransformed(tx, ty - 30, 3.2, 1.0666666666666667, -2 * a, 6);
    s.ResetBlend();
    int turn = (100 - f) / 2;
    turn = turn * (100 - f);
    turn = turn / 2;
    s.scratch[kSealAngle] += turn / 3;
}

}  // namespace

CSpell_00565::CSpell_00565(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int TriplingChance(const CSpell& s)
{
    const CBattleManager* b = s.battle;
    if (!b) return 0;
    int c = 20 + 6 * b->partyLost;
    // A caster with no maximum HP to measure against counts as unhurt.
    int p = 100;
    const CUnit* caster = b->GetUnit(b->actorSlot);
    if (caster && caster->stats[StatMaxHp] > 0) p = static_cast<int32_t>(caster->hp * 100 / caster->stats[StatMaxHp]);
    c += (100 - p) / 3;
    int foes = 0;
    // Any slot from kFirstEnemySlot up for which GetUnit returns a unit counts as a foe.
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) foes += b->GetUnit(slot) ? 1 : 0;
    if (foes >= 2) c += 8;
    for (int slot = 0; slot < kFirstEnemySlot; slot++) {
        if (const CUnit* unit = b->GetUnit(slot)) c += PlightOf(unit, 2);
    }
    if (const CUnit* target = b->GetUnit(b->targetSlot)) c += PlightOf(target, 4);
    if (b->GetAbilityLevel(b->actorSlot, 402) >= 1) c = c * 3 / 2;
    return c;
}

// On a roll under TriplingChance the target's pending HP is tripled and the flag is set, which
// Animate reads from frame 51 to pick the seal finish; the flag is set even when the target slot
// is out of range.
void CSpell_00565::OnImpact()
{
    if (!battle) return;
    const int chance = TriplingChance(*this);
    if (GetRand(99) >= chance) return;
    const int target = battle->targetSlot;
    if (target >= 0 && target < kBattleSlots) battle->pendingHp[target] *= 3;
    scratch[kTripled] = 1;
}

int CSpell_00565::Animate(int f)
{
    if (!BeginFrame(f, 100, 50)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/145.png", "img1/Spell/014.png", "img1/Spell/015.png", "img1/Spell/013.png",
                         "img1/Spell/146.png", "img1/Spell/117.png", "img1/Spell/147.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00565.wav");
        w[kSealAngle] = 0;
    }
    // The two flat discs under the target brighten by 12 a frame until frame 60, then lose 8 a
    // frame and reach 0 near frame 92.
    SetBlend(kBlendAdd, f < 60 ? 12 * f : 255 - 8 * (f - 60));
    DrawTransformed(tx, ty, 0.4, 0.13333333333333333, Degrees(-6 * f), 0);
    DrawTransformed(tx, ty, 0.6, 0.19999999999999998, Degrees(4 * f), 0);
    ResetBlend();
    if (f == 0) {
        // At 1200 hundredths a frame, divided by 1.1 each frame, the path sums to at most 1200 *
        // 11 = 13200 hundredths, which is where the rise of about 130 pixels comes from.
        if (int32_t* p = SpawnParticle(kOrb)) {
            p[1] = tx * 100;
            p[2] = ty * 100;
            p[3] = -90;
            p[4] = 1200;
            p[5] = 50;
            p[6] = 0;
        }
    }
    // The orb rises about 130 pixels and draws light in while it slows.
    for (SkillParticle p : Live(kOrb)) {
        SetBlend(kBlendAdd, f < 60 ? p[6] : 255 - 8 * (p[0] - 60));
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 1);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0 + 0.02 * f, 0, 4);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 110;
        p[6] += 10;
        // Ages 8 to 23 give 16 frames of 3 gatherers each, all born where the orb is at that
        // moment.
        if (p[0] >= 8 && p[0] <= 23) SpawnParticles(kGathererRolls, 3, p[1], p[2]);
    }
    if (f < 50) {
        for (SkillParticle p : Live(kGatherers)) {
            const double angle = Degrees(p[4]);
            AddSprite(p[7], OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0, 0, 1);
            p[0]++;
            p[3] = p[3] * 100 / (p[6] + 100);
            p[5] = p[5] * 100 / (p[6] + 100);
            p[7] += 15;
        }
    }
    if (f >= 51 && w[kTripled] == 1) {
        if (f == 51) {
            // Sixty rolled slashes plus one set by hand, all 13000 hundredths (130 pixels) above
            // the target, where the seal is drawn.
            SpawnParticles(kSlashRolls, 60, tx * 100, ty * 100 - 13000);
            if (int32_t* p = SpawnParticle(kSlashes)) {
                p[1] = tx * 100;
                p[2] = ty * 100 - 13000;
                p[3] = 1200;
                p[4] = 15;
                p[5] = 2100;
                p[6] = -40;
                p[7] = -20;
                p[8] = 700;
            }
        }
        UpdateCuts(*this, kSlashes, {.slot = 5, .fade = 20});
        if (f == 51) SpawnParticles(kSealShardRolls, 80, tx * 100, ty * 100);
        UpdateSparks(*this, kSealShards, {.slot = 3, .fade = 12, .slowDen = 115});
        DrawSeal(*this, f, tx, ty);
        // The flash falls from 228 at frame 51 to 12 at frame 69, and the shake from 29 to 1 at
        // frame 79.
        FlashScreen(f, 51, 69, 240 - 12 * (f - 50));
        ShakeScreen(f, 51, 79, 80 - f);
    } else if (f >= 51) {
        SetBlend(kBlendAdd, 255 - 8 * (f - 50));
        DrawRotated(tx, ty - 130, 3 + 0.04 * (f - 50), 0, 2);
        if (f == 51) SpawnParticles(kGlowShardRolls, 80, tx * 100, ty * 100);
        UpdateSparks(*this, kGlowShards, {.slot = 3, .fade = 15, .slowDen = 120});
        FlashScreen(f, 51, 69, 240 - 12 * (f - 50));
        ShakeScreen(f, 51, 69, 70 - f);
    }
    // The build-up flash rises 4 a frame, from 0 at frame 20 to 116 at frame 49, just before
    // either finish.
    FlashScreen(f, 20, 49, 4 * (f - 20));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
