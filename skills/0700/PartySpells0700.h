// Party spells of roster characters 41 to 55 (700..773) and the extra spells 800..802, with the
// layers several classes of the block share. The family's record rules and layers come with the
// 0500 header.
#pragma once
#include "skills/0500/PartySpells0500.h"

class CSpell_00700 : public CSpell {
public:
    CSpell_00700(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00701 : public CSpell {
public:
    CSpell_00701(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00702 : public CSpell {
public:
    CSpell_00702(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00705 : public CSpell {
public:
    CSpell_00705(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00706 : public CSpell {
public:
    CSpell_00706(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00707 : public CSpell {
public:
    CSpell_00707(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00708 : public CSpell {
public:
    CSpell_00708(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00710 : public CSpell {
public:
    CSpell_00710(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00711 : public CSpell {
public:
    CSpell_00711(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00712 : public CSpell {
public:
    CSpell_00712(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00713 : public CSpell {
public:
    CSpell_00713(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00715 : public CSpell {
public:
    CSpell_00715(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00716 : public CSpell {
public:
    CSpell_00716(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00717 : public CSpell {
public:
    CSpell_00717(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00718 : public CSpell {
public:
    CSpell_00718(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00719 : public CSpell {
public:
    CSpell_00719(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00720 : public CSpell {
public:
    CSpell_00720(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00721 : public CSpell {
public:
    CSpell_00721(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00722 : public CSpell {
public:
    CSpell_00722(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00723 : public CSpell {
public:
    CSpell_00723(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00724 : public CSpell {
public:
    CSpell_00724(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00725 : public CSpell {
public:
    CSpell_00725(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00726 : public CSpell {
public:
    CSpell_00726(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00727 : public CSpell {
public:
    CSpell_00727(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00730 : public CSpell {
public:
    CSpell_00730(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00731 : public CSpell {
public:
    CSpell_00731(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00735 : public CSpell {
public:
    CSpell_00735(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00736 : public CSpell {
public:
    CSpell_00736(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00737 : public CSpell {
public:
    CSpell_00737(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00738 : public CSpell {
public:
    CSpell_00738(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// ---- hooks and layers shared within the block
// The price 700..702 take from the caster's own side: nothing for a caster outside the front
// row, and with ability 442 an even chance to be spared.
bool BacklashSpared(CSpell& spell);
// Every front-row member loses gauge and MP, neither below 0 (701, 702).
void DrainFrontRow(CSpell& spell, int gauge, int64_t mp);
// The butterflies of 705 and 707 (20-word records): a point circling an inner centre that
// itself circles the target, spiralling in. Words 1, 2 centre, 3 inner radius, 4 inner angle,
// 5 outer radius, 6 outer angle, 7 scale (hundredths), 10 picture choice, 11 inner spin,
// 12 outer spin, 13 the outer radius's divisor (hundredths), 14 shrink always (1) or only young.
struct ButterflyLook {
    ParticleRoll scale;
    ParticleRoll divisor;
    int shrinkDen;   // scale x 100 / shrinkDen a frame while it shrinks
    int firstSlot;   // the picture is firstSlot + word 10
    bool fadeLate;   // 707: Min(6 age, 50) up to age 39, then 170 - 3 age; else 25 age then a fall from frame 70
};
void SpawnButterfly(CSpell& spell, const ParticleGroup& group, const ButterflyLook& look);
void UpdateButterflies(CSpell& spell, const ParticleGroup& group, int frame, const ButterflyLook& look);
// The wisps of 707 and 708: eight at a time fly out of the middle of the field, fall back through
// it and leave (words 1, 2 centre, 3 radius, 4 angle, 5 scale, 6 amount, 7 radial speed, 8 spin,
// 9 state). 708 draws only the first of their two pictures.
void SpawnWisps(CSpell& spell, const ParticleGroup& group, int frame);
void UpdateWisps(CSpell& spell, const ParticleGroup& group, bool secondDraw);
// The fire bolts of 702 and 706 crossing to the right and shedding embers (words 3 speed,
// 4 heading (degrees), 7 width, 8 height); the embers take the bolt's speed and heading along
// when `embersRide`.
void UpdateBolts(CSpell& spell, const ParticleGroup& bolts, const ParticleGroup& embers, bool embersRide);
// The embers: words 3 speed, 4 heading (degrees), 5 scale (thousandths), 6 amount, 7 a second
// speed along heading 8; freed once the scale is below 20.
void UpdateEmbers(CSpell& spell, const ParticleGroup& group, int slowDen);
// 711 and 718: a flat turning core and petals orbiting it while they rise, centred at (400, y).
// The core's turn is kept in w99999. 711 stretches a second picture over the core.
void DrawTurningCore(CSpell& spell, int frame, int y, bool stretch);
void RunOrbitingPetals(CSpell& spell, const ParticleGroup& group, int frame, int y);
// Shards thrown out of a point and slowing (words 3 direction (degrees), 4 speed, 5 scale
// (hundredths), 6 sprite angle, 7 amount): 710, 712 and 717. Each is thrown from (x, y)
// (hundredths), moved by up to `spread` pixels either way when the spread is not 0.
struct ShardLook {
    int blend;
    int slot;
    int slowDen;
    int fade;
    bool freedWhenFaded = false;  // freed once the amount is below 0
};
void SpawnShards(CSpell& spell, const ParticleGroup& group, int count, int x, int y, const ParticleRoll& speed,
                 const ParticleRoll& scale, int spread = 0);
void UpdateShards(CSpell& spell, const ParticleGroup& group, const ShardLook& look);
// The sparks a comet (715) or a rider (716) sheds: words 3 speed, 4 direction (degrees), 5 scale
// (thousandths), 6 amount, 7 the carrier's speed, 8 its direction, 9 kind (picture slotA or slotB).
void SpawnCarriedSparks(CSpell& spell, const ParticleGroup& group, int count, int x, int y, int speed, int heading,
                        int kind);
void UpdateCarriedSparks(CSpell& spell, const ParticleGroup& group, int slotA, int slotB);
// Sparks scattered from a point, slowing and shrinking (words 3 speed, 4 heading (tenths),
// 5 turn, 6 scale (thousandths), 7 amount); freed once the amount is below 0. With `twoLayer`
// each is drawn as a faint alpha copy under an additive one (727's trail).
void UpdateFadingSparks(CSpell& spell, const ParticleGroup& group, int slot, bool twoLayer = false);
// Motes drifting in thousandths of a pixel (words 3 heading (tenths), 4 speed, 5 scale
// (thousandths), 7 sprite angle (tenths), 8 the angle from the second frame on, 9 amount): 708,
// 727, 730, 738. A slot of -1 takes the picture of the record's parity; `freeBelow` frees a mote
// whose scale has shrunk under it (0 for never).
void UpdateDriftingMotes(CSpell& spell, const ParticleGroup& group, int slot, int slowDen, int freeBelow = 0);
// A column, flare and ring standing over the target from `from` on (723, 725), with the picture
// slots of each.
struct StrikeColumnLook {
    int from;
    int columnBase, columnFall;  // amount columnBase - columnFall x f
    double columnScale, columnShrink;
    int flareBase;               // amount flareBase - 8 f for the flare and the ring
    double ringBase, ringGrowth;
};
void DrawStrikeColumn(CSpell& spell, int frame, const StrikeColumnLook& look);
// The words of a drifting mote after its position: heading upward, speed and scale from their
// rolls, a random sprite angle and a bright amount.
void RollDriftingMote(int32_t* mote, const ParticleRoll& speed, const ParticleRoll& scale);
// Bursts widening from a point in whole pixels (words 3 size (hundredths), 4, 5 width and height
// (percent of the size), 6 amount, 7 its step, 8 size step, 9 angle (degrees)), each drawn three
// times; their amount rises from 0 over the first `rampFrames` frames of the effect. Never freed.
void UpdateWideningBursts(CSpell& spell, const ParticleGroup& group, int frame, int slot, int rampFrames);
void SpawnWideningBurst(CSpell& spell, const ParticleGroup& group, int x, int y);
// Rays flung out of a point in every tenth of the circle (words 3 speed, 4 heading (degrees),
// 5 size (hundredths)): 708, 726.
void SpawnRayFan(CSpell& spell, const ParticleGroup& group);
void UpdateRayFan(CSpell& spell, const ParticleGroup& group, int slot);
// Ten lights in a ring about the target (spawned on frame 1), turning, climbing and widening by
// 2% a frame as they fade, each with a tall streak (words 1, 2 centre, 3 angle, 4 radius, 5 its
// step, 6 scale in thousandths), drawn with picture `slot`: 724, 801.
void RunWideningRing(CSpell& spell, const ParticleGroup& group, int frame, int slot);
// Rewrites the four coefficients (defence and mind to 0) and the two weights: the other half
// that 725..727 turn into under special state 38.
void SetCoefficients(CSpell& spell, int attack, int magic, int defenceWeight, int mindWeight);

class CSpell_00740 : public CSpell {
public:
    CSpell_00740(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00741 : public CSpell {
public:
    CSpell_00741(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00742 : public CSpell {
public:
    CSpell_00742(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00743 : public CSpell {
public:
    CSpell_00743(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00745 : public CSpell {
public:
    CSpell_00745(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00746 : public CSpell {
public:
    CSpell_00746(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00747 : public CSpell {
public:
    CSpell_00747(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00748 : public CSpell {
public:
    CSpell_00748(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00750 : public CSpell {
public:
    CSpell_00750(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00751 : public CSpell {
public:
    CSpell_00751(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00752 : public CSpell {
public:
    CSpell_00752(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00753 : public CSpell {
public:
    CSpell_00753(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// The counter of roster character 51's strikes (750..752): the caster's state 42, raised by one
// up to the level of its ability 352; an enemy caster without the ability winds its own state 98
// up by two while it is below 10.
void RaiseCounter42(CSpell& spell);
// Pillars of light standing where they rose (whole pixels): a flat glow drawn twice that grows
// and fades with age, and a beam up through it for its first twenty frames; 751 lays a wide
// faint ring under each as well. Never freed.
void UpdateStandingPillars(CSpell& spell, const ParticleGroup& group, int glowSlot, int beamSlot, bool wideGlow);

class CSpell_00755 : public CSpell {
public:
    CSpell_00755(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00756 : public CSpell {
public:
    CSpell_00756(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00757 : public CSpell {
public:
    CSpell_00757(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00760 : public CSpell {
public:
    CSpell_00760(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00761 : public CSpell {
public:
    CSpell_00761(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00762 : public CSpell {
public:
    CSpell_00762(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00765 : public CSpell {
public:
    CSpell_00765(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00766 : public CSpell {
public:
    CSpell_00766(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00767 : public CSpell {
public:
    CSpell_00767(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00768 : public CSpell {
public:
    CSpell_00768(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00770 : public CSpell {
public:
    CSpell_00770(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00771 : public CSpell {
public:
    CSpell_00771(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00772 : public CSpell {
public:
    CSpell_00772(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00773 : public CSpell {
public:
    CSpell_00773(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

// The charge of roster character 54's spells: the caster's state 59, read as a spell is built
// (0 without a caster), and set again on a roll below 8 x ability 479 + 40 in 100.
int ChargeState59(const CSpell& spell);
void MayCharge59(CSpell& spell);
