// Party spells of roster characters 21 to 40 (600..698), with the bodies and hooks several
// classes of the block share. The family's record rules and layers come with the 0500 header.
#pragma once
#include "skills/0500/PartySpells0500.h"

class CSpell_00600 : public CSpell {
public:
    CSpell_00600(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00601 : public CSpell {
public:
    CSpell_00601(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00602 : public CSpell {
public:
    CSpell_00602(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00605 : public CSpell {
public:
    CSpell_00605(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00606 : public CSpell {
public:
    CSpell_00606(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00607 : public CSpell {
public:
    CSpell_00607(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00610 : public CSpell {
public:
    CSpell_00610(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00611 : public CSpell {
public:
    CSpell_00611(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00612 : public CSpell {
public:
    CSpell_00612(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00613 : public CSpell {
public:
    CSpell_00613(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00615 : public CSpell {
public:
    CSpell_00615(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00616 : public CSpell {
public:
    CSpell_00616(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00617 : public CSpell {
public:
    CSpell_00617(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00620 : public CSpell {
public:
    CSpell_00620(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00625 : public CSpell {
public:
    CSpell_00625(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00626 : public CSpell {
public:
    CSpell_00626(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00627 : public CSpell {
public:
    CSpell_00627(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00630 : public CSpell {
public:
    CSpell_00630(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00631 : public CSpell {
public:
    CSpell_00631(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00632 : public CSpell {
public:
    CSpell_00632(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00633 : public CSpell {
public:
    CSpell_00633(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00635 : public CSpell {
public:
    CSpell_00635(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00636 : public CSpell {
public:
    CSpell_00636(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00637 : public CSpell {
public:
    CSpell_00637(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00638 : public CSpell {
public:
    CSpell_00638(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00640 : public CSpell {
public:
    CSpell_00640(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00641 : public CSpell {
public:
    CSpell_00641(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00642 : public CSpell {
public:
    CSpell_00642(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00643 : public CSpell {
public:
    CSpell_00643(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00644 : public CSpell {
public:
    CSpell_00644(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00645 : public CSpell {
public:
    CSpell_00645(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00646 : public CSpell {
public:
    CSpell_00646(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00647 : public CSpell {
public:
    CSpell_00647(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00648 : public CSpell {
public:
    CSpell_00648(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00650 : public CSpell {
public:
    CSpell_00650(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00651 : public CSpell {
public:
    CSpell_00651(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00652 : public CSpell {
public:
    CSpell_00652(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00653 : public CSpell {
public:
    CSpell_00653(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00654 : public CSpell {
public:
    CSpell_00654(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00655 : public CSpell {
public:
    CSpell_00655(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00656 : public CSpell {
public:
    CSpell_00656(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00657 : public CSpell {
public:
    CSpell_00657(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00658 : public CSpell {
public:
    CSpell_00658(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00660 : public CSpell {
public:
    CSpell_00660(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00661 : public CSpell {
public:
    CSpell_00661(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00662 : public CSpell {
public:
    CSpell_00662(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00663 : public CSpell {
public:
    CSpell_00663(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00665 : public CSpell {
public:
    CSpell_00665(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00666 : public CSpell {
public:
    CSpell_00666(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00667 : public CSpell {
public:
    CSpell_00667(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00668 : public CSpell {
public:
    CSpell_00668(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00669 : public CSpell {
public:
    CSpell_00669(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00670 : public CSpell {
public:
    CSpell_00670(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00671 : public CSpell {
public:
    CSpell_00671(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00672 : public CSpell {
public:
    CSpell_00672(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00673 : public CSpell {
public:
    CSpell_00673(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00674 : public CSpell {
public:
    CSpell_00674(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00675 : public CSpell {
public:
    CSpell_00675(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00676 : public CSpell {
public:
    CSpell_00676(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00680 : public CSpell {
public:
    CSpell_00680(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00681 : public CSpell {
public:
    CSpell_00681(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00682 : public CSpell {
public:
    CSpell_00682(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00683 : public CSpell {
public:
    CSpell_00683(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00684 : public CSpell {
public:
    CSpell_00684(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00685 : public CSpell {
public:
    CSpell_00685(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00686 : public CSpell {
public:
    CSpell_00686(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00687 : public CSpell {
public:
    CSpell_00687(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00688 : public CSpell {
public:
    CSpell_00688(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00690 : public CSpell {
public:
    CSpell_00690(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00691 : public CSpell {
public:
    CSpell_00691(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00692 : public CSpell {
public:
    CSpell_00692(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00693 : public CSpell {
public:
    CSpell_00693(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00695 : public CSpell {
public:
    CSpell_00695(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00696 : public CSpell {
public:
    CSpell_00696(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00697 : public CSpell {
public:
    CSpell_00697(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00698 : public CSpell {
public:
    CSpell_00698(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// ---- bodies and hooks shared within the block

// 600, 601 and 602 (and the pillar of 687): a beam narrows over the target under a growing glow,
// rings pulse on the ground, sparks circle the target shedding trails, motes rise and a white
// flash comes at frame 70. Each look differs in its pictures, a few rates and one extra layer.
struct BeamRingsLook {
    const char* pictures[9];
    const char* sound;
    bool beamFades;      // from frame 80 the beam fades out
    int orbitGrowth;     // the sparks' radius step
    int turnPer2Frames;  // the sparks' turn: Min(turnPer2Frames x frame / 2 + 4, turnCap)
    int turnCap;
    bool calmTrails;     // the trails' speed and size do not grow with the frame
    bool rays;           // rays stand round the target (601)
    bool pillars;        // pillars rise round the target (602)
    bool lateShake;      // the shake starts at frame 30
    bool leadingSparks = false;  // sparks scattered round the target under everything (picture 4)
    bool twinOrbits = false;     // four more sparks on a wider circle turning the other way, each
                                 // drawn with a streak (picture 5) under it
    int orbiterSize = 33;        // hundredths
};
int AnimateBeamAndRings(CSpell& spell, int frame, const BeamRingsLook& look);

// With ability 178 of the caster, every unit taking damage takes as many percent more as the
// lowerings of its attack, defence, magic, mind and agility add up to, up to 100.
void AddDamageForLowerings(CSpell& spell);

// The dust of 605 and 606 thrown up over the middle of the field, ever wider (spark words as
// UpdateScaleSparks); `yBase` is its row in pixels.
void SpawnFieldDust(CSpell& spell, const ParticleGroup& group, int frame, int yBase);

// The fragments of 615 and 616 flung out of the point (400, 280): words 3 radius, 4 direction
// (degrees), 5 scale (thousandths), 6 the radius step, which keeps 100 / stepDen of itself a frame.
void SpawnFragment(CSpell& spell, const ParticleGroup& group, const ParticleRoll& scale, const ParticleRoll& step);
void UpdateFragments(CSpell& spell, const ParticleGroup& group, int slot, int stepDen);

// ---- layers of 625..674

// Rays standing round a point in whole pixels (words as UpdateRays): x-scale from `width`,
// a random angle, a spin within +-spin, amount 500 falling by 12 to 17 a frame. With `pickSlot`
// each ray also draws one of pictures 3 and 4 at random (word 8).
void SpawnRays(CSpell& spell, const ParticleGroup& group, int count, int x, int y, const ParticleRoll& width, int spin,
               bool pickSlot = false);

// Sparks scattered in a box round (x, y) (pixels): x within +-half, y from lift - 2 half to
// lift below it; words as UpdateScaleSparks, which draws and moves them.
void SpawnBoxSparks(CSpell& spell, const ParticleGroup& group, int count, int x, int y, int half, int lift,
                    const ParticleRoll& amount);

// Points standing still on circles round a centre (hundredths): words 3 radius, 4 direction
// (degrees), 5 size, 6 amount, 7 fade. Each is drawn twice, from picture a at size / divA and
// from picture b at size / divB, and grows by one a frame while it fades. Never freed.
void UpdateShockRings(CSpell& spell, const ParticleGroup& group, int slotA, int divA, int slotB, int divB);

// Six flat rings stacked `step` pixels apart from (x, y0), one every third frame from frame 0:
// each spins and shrinks away over 37 frames (627's shackles, 632's rings).
void RunStackedRings(CSpell& spell, const ParticleGroup& group, int frame, int x, int y0, int step, int slot);

// 627's seal, which 669 and 690 cast with other pictures: a narrowing pillar over the target,
// a growing seal, dust fading in and six shackles.
struct ShackleSealLook {
    const char* pictures[4];
    const char* sound;
};
int AnimateShackleSeal(CSpell& spell, int frame, const ShackleSealLook& look);

// Motes rising from round the target and slowing, large ones (picture `largeSlot`, records
// 0..199) then small ones (picture `smallSlot`, records 200..399; none when -1), one of each
// a frame over frames 0..39.
void RunRisingMotes(CSpell& spell, int frame, int largeSlot, int smallSlot);
// 647's whole animation, which 654 and 658 play with their own pictures and sound.
struct RisingMotesLook {
    const char* pictures[2];  // small motes, large motes
    const char* sound;
};
int AnimateRisingMotes(CSpell& spell, int frame, const RisingMotesLook& look);

// The light of 640..644 that climbs above the middle of the field, throws a beam and a cross and
// sheds flares. Its height (hundredths) is kept in w99999. Each class draws its own layers
// between these steps.
struct CommonLightRow {
    int id;
    int total, impact;
    int beamBase, beamStep;
    int crossBase, crossStep;
    int coreBase, coreStep;
    double innerEarly, innerLate, innerGrowth;
    ParticleGroup flares;
    int flareSpawns, flareLast;
    int flashBase, flashStep;
    int shakeTop, shakeDiv, shakeLast;
};
const CommonLightRow& CommonLightOf(int id);
constexpr int kLightHeightWord = 99999;
constexpr int kLightStartHeight = 30000;  // set on frame 0
int LightHeight(const CSpell& spell);     // S, in pixels
void DrawLightBeamAndCross(CSpell& spell, int frame, const CommonLightRow& row);
void DrawLightCore(CSpell& spell, int frame, const CommonLightRow& row);
void RunLightFlares(CSpell& spell, int frame, const CommonLightRow& row);
int EndCommonLight(CSpell& spell, int frame, const CommonLightRow& row);

// ---- 645..648

// With ability 498 of the caster, every unit taking damage that is poisoned, paralysed or
// silenced takes 10 % more per level (645, 646).
void RaiseDamageOnAilingTargets(CSpell& spell);
// Clears a unit's lowered stats (attack to evasion change), value and aux; raised ones stay
// (647, 657).
void ClearLowerings(CUnit& unit);
// The core of 645 and 646 swelling in the middle of the field, picture 1.
void DrawSwellingCore(CSpell& spell, int frame);
// Streaks flung out of the middle of the field two a frame over frames 0..50, turning as they
// speed up and lengthen (records 0..99, picture 0; words 3 heading (tenths), 4 speed, 5 turn,
// 6 width, 7 length (hundredths), 8 amount). Once `fadeAge` old they fade by `fade` a frame.
struct SpinningStreakLook {
    int speed;
    int amount;
    int fadeAge;
    int fade;
};
void RunSpinningStreaks(CSpell& spell, int frame, const SpinningStreakLook& look);

// ---- 650..658

// Rings or shards widening from a fixed point (pixels), one spawned a frame while `spawn`:
// words 3 scale (thousandths), 4 its growth, 5 amount (drawn over amountDiv), 6 angle (degrees),
// 7 picture. With `pickSlot` each takes picture slot or slot + 1 at random. Never freed.
struct WideningRingLook {
    int x, y;
    ParticleRoll growth;
    int amountDiv;
    int slot;
    bool pickSlot;
};
void RunWideningRings(CSpell& spell, const ParticleGroup& group, bool spawn, const WideningRingLook& look);

// A column of light rising anywhere along the field (x 0..800, screen height 300), words as
// UpdateColumns (656, 673, 674).
void SpawnFieldColumn(CSpell& spell, const ParticleGroup& group);

// ---- 660..668

// Glints scattered round the target one a frame over frames 0..30, drawn by the kit directly
// (no shake) under the additive blend they leave set: words 3, 4 a drift that is always 0,
// 5 scale (hundredths), 6 amount, 7 picture (slot or slot + 1), 8 angle (degrees). 662, 663.
void RunSteadyGlints(CSpell& spell, const ParticleGroup& group, int frame, int slot);
// The rising streaks of 508 (kRisingStreaks, records 0..99) three a frame over frames 0..29 from
// round the target, stretching as they rise (picture 0; no blend reset): words 3, 4 velocity,
// 5 x-scale, 6 y-scale (hundredths), 7 amount, 8 the y-scale's growth. 662, 668; 676 turns
// them by `angle` (radians).
void RunRisingStreaks(CSpell& spell, int frame, double angle = 0);
// Four flat rings that light up one after another over the target, `rise` pixels apart, spinning
// (no blend reset). 662, 663, 668.
void DrawSpinningRingStack(CSpell& spell, int frame, int rise, double scaleX, double scaleY, int slot);

// Eighty pieces thrown out round the target (pictures 1..3 at random, each under a glow of
// picture 5) that fall back ever faster: words 3 direction (degrees), 4 speed, 5 scale
// (hundredths), 6 angle (degrees), 7 amount, 8 picture. Never freed. 665, 666, 695.
void ThrowPieces(CSpell& spell, const ParticleGroup& group, int tx, int ty, const ParticleRoll& speed,
                 const ParticleRoll& scale);
void UpdateThrownPieces(CSpell& spell, const ParticleGroup& group);

// 665 and 666: an object falls onto the target from 356 pixels above it (its height in w99999,
// set on the load frame, 1) and bursts into rays, rings and pieces thrown up and falling back.
struct FallingObjectLook {
    const char* pictures[9];
    const char* sound;
    bool sparks;             // 666: sparks scattered round the target as it bursts
    ParticleRoll pieceSpeed;
    ParticleRoll pieceScale;
    double objectScale, objectShrink;  // the object's picture 0, less its shrink a frame
    double glowScale, glowShrink;      // its glow, picture 5
};
int AnimateFallingObject(CSpell& spell, int frame, const FallingObjectLook& look);

// 673 and 674: with ability 305 the caster passes a share of its buff (L + 11, doubled when the
// one roll of ability 434 succeeds: below `fullShareBelow` in 100) to the two statuses of every
// unit in the reserve, slots 4..11, each held at 100.
void ShareWithReserve(CSpell& spell, int first, int second, int fullShareBelow);
// Their animation: turning circles and tinted orbiters under the party, pillars of light rising.
struct ReserveBlessingLook {
    const char* circle;   // picture 0
    const char* orbiter;  // picture 3
    const char* glow;     // picture 6
    const char* pillar;   // picture 7
    int discTint[3];
    int orbitTint[3];
};
int AnimateReserveBlessing(CSpell& spell, int frame, const ReserveBlessingLook& look);
