// Enemy skills 20100..20125 and 20136 of the second factory (no 20114, 20115, 20120 or 20123
// here), and the three large shapes that later blocks share.
#pragma once
#include "skills/20000/EnemySkills20000.h"

// ---- the large shapes

// Shape 20111: slashes cross the screen while rings spread from its centre under a flicker.
int AnimateSlashes(CSpell& spell, int frame);
// Shape 20121: glows gather on the target, dark needles fly in from a wide circle, blooms open
// and a pillar of light falls at the impact.
int AnimatePillarAndNeedles(CSpell& spell, int frame);
// Shape 20122: a glow rises up the middle scattering sparks; then meteors rain from the top,
// each leaving a beam, a trail and a spray of sparks.
int AnimateMeteorRain(CSpell& spell, int frame);

// ---- bodies shared within the block

// 20112 and 20113: a light swells at the middle while rays fan out and a swirl spirals outward.
int AnimateSwellingSwirl(CSpell& spell, int frame);
// 20118 and 20119: tinted turning discs, a crest, a dawn below the screen, beams and motes.
int AnimateDawnCrest(CSpell& spell, int frame);
// 20107 and 20116: discs under the target's row, pillars curving up with trail sparks, rising
// streams and motes.
int AnimateDiscsAndPillars(CSpell& spell, int frame);

// Shards that flare and thin out where they stand, freed once flat or faded. Words: 1, 2 whole
// pixels, 3 x scale, 4 its growth, 5 y scale, 6 its change (thousandths), 7 angle, 8 alpha, 9 its fall.
void StepShards(CSpell& spell, const ParticleGroup& pool, int image);
// The swelling light at (400, 280): an added wave as large as the frame number and a blended
// glow that fades out after frame 30.
void StepWaveAndGlow(CSpell& spell, int frame, int waveImage, int glowImage);
// Rays fanning out from (400, 280), one born a frame up to `lastFrame`, each with one of the
// image slots firstImage and firstImage + 1. Words: 3 scale, 4 growth (thousandths), 5 angle,
// 6 image, 7 strength.
void StepRays(CSpell& spell, int frame, int lastFrame, int firstImage);
// Sparks that turn as they slow and grow, drawn twice. Words: 1, 2 position (hundredths),
// 3 heading, 4 speed, 5 size, 6 growth (thousandths), 7 turn, 8 alpha, 9 spin.
void StepDriftingSparks(CSpell& spell, const ParticleGroup& pool, int image, int fade, bool freeWhenFaded);

// ---- summons, the boss-rush chains and the front-row cuts (SummonHooks.cpp)

struct SlotEnemy {
    int slot;
    int enemy;
};
// Creates each listed enemy at tier 1 where its slot is empty, in list order; the slots keep
// their gauges.
void CallIntoEmptySlots(CSpell& spell, const SlotEnemy* enemies, int count);
template <int N>
void CallIntoEmptySlots(CSpell& spell, const SlotEnemy (&enemies)[N])
{
    CallIntoEmptySlots(spell, enemies, N);
}
// Every empty enemy slot 12..16 in slot order takes the enemy `pick` names (one call a slot) at
// `tier`, and the slot's gauge becomes `gauge`.
void FillEmptyEnemySlots(CSpell& spell, int (*pick)(), int tier, int gauge);
// Enemy 9351's words 20..24 count the copies summoned into slots 12..16, one word a slot.
constexpr int kSummonCounterWord = 20;
constexpr int kSummonCounters = 5;
constexpr int kHalvingCopyEnemy = 9351;
// The caster counts one more summon into each empty slot, then a copy of enemy 9351 fills each
// of them at gauge 0 with its maximum HP halved once per earlier summon there, at full HP, and
// carrying the caster's counts.
void SummonHalvingCopies(CSpell& spell);
// With three party members or more, each occupied front slot in turn trades places with
// another occupied party slot drawn at random.
void ShuffleParty(CSpell& spell);
// The first two chains: every enemy goes, the line-up the battle kind names stands in its
// place and the kind moves on by one (an unlisted kind leaves the side empty and unchanged);
// slot 13 becomes the actor's.
void NextChainLineUp(CSpell& spell);
// The third chain: every enemy goes, enemy 9435 is asked for at kind 300, slot 13 becomes the
// actor's and its music starts.
void LastChainLineUp(CSpell& spell);
// Each front member about to take damage loses as much maximum HP, keeping at least 1.
void CutFrontMaxHpByDamage(CSpell& spell);

// ---- pieces of 20127..20153 (EnemySkillBodies20127.cpp)

// Slashes spinning out at a point (whole pixels), `spawn` of them born this frame, drawn with
// one image slot; records 500..599, freed once faded.
void StepSpinningSlashes(CSpell& spell, int spawn, int x, int y, int image);
// Comets that are not drawn themselves: each takes two steps a frame along its heading (tenths
// of a degree), turning as it goes and leaving a trail record after each step, and is freed
// once far off the screen. Words: 1, 2 position (hundredths), 3 heading, 4 speed, 5 drawing
// angle, 6 scale (hundredths), 7 turn a step, 8 the trail's first amount.
void StepComets(CSpell& spell, const ParticleGroup& comets, const ParticleGroup& trail);
// The still trail: blended twice with image 1, then added at half the amount `addedDraws` times
// with image 0, fading by a twelfth and two a frame; freed below 10.
void StepTrail(CSpell& spell, const ParticleGroup& trail, int addedDraws);
// Shape 20152: a light swells at the middle, rings spread from it and a spiral turns outward;
// the members differ in their pictures.
int AnimateSpiralCore(CSpell& spell, int frame);

// ---- the classes

class CSpell_20100 : public CSpell {
public:
    CSpell_20100(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20101 : public CSpell {
public:
    CSpell_20101(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20102 : public CSpell {
public:
    CSpell_20102(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20103 : public CSpell {
public:
    CSpell_20103(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20104 : public CSpell {
public:
    CSpell_20104(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20105 : public CSpell {
public:
    CSpell_20105(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20106 : public CSpell {
public:
    CSpell_20106(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20107 : public CSpell {
public:
    CSpell_20107(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20108 : public CSpell {
public:
    CSpell_20108(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20109 : public CSpell {
public:
    CSpell_20109(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20110 : public CSpell {
public:
    CSpell_20110(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20111 : public CSpell {
public:
    CSpell_20111(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20112 : public CSpell {
public:
    CSpell_20112(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20113 : public CSpell {
public:
    CSpell_20113(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20116 : public CSpell {
public:
    CSpell_20116(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20117 : public CSpell {
public:
    CSpell_20117(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20118 : public CSpell {
public:
    CSpell_20118(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20119 : public CSpell {
public:
    CSpell_20119(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20121 : public CSpell {
public:
    CSpell_20121(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20122 : public CSpell {
public:
    CSpell_20122(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20124 : public CSpell {
public:
    CSpell_20124(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20125 : public CSpell {
public:
    CSpell_20125(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20136 : public CSpell {
public:
    CSpell_20136(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20120 : public CSpell {
public:
    CSpell_20120(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20126 : public CSpell {
public:
    CSpell_20126(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20128 : public CSpell {
public:
    CSpell_20128(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20129 : public CSpell {
public:
    CSpell_20129(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20130 : public CSpell {
public:
    CSpell_20130(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20135 : public CSpell {
public:
    CSpell_20135(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20138 : public CSpell {
public:
    CSpell_20138(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20140 : public CSpell {
public:
    CSpell_20140(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20142 : public CSpell {
public:
    CSpell_20142(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20144 : public CSpell {
public:
    CSpell_20144(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20147 : public CSpell {
public:
    CSpell_20147(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20154 : public CSpell {
public:
    CSpell_20154(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20157 : public CSpell {
public:
    CSpell_20157(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20159 : public CSpell {
public:
    CSpell_20159(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20167 : public CSpell {
public:
    CSpell_20167(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20172 : public CSpell {
public:
    CSpell_20172(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20173 : public CSpell {
public:
    CSpell_20173(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20187 : public CSpell {
public:
    CSpell_20187(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20208 : public CSpell {
public:
    CSpell_20208(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20127 : public CSpell {
public:
    CSpell_20127(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20137 : public CSpell {
public:
    CSpell_20137(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20139 : public CSpell {
public:
    CSpell_20139(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20141 : public CSpell {
public:
    CSpell_20141(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20143 : public CSpell {
public:
    CSpell_20143(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20146 : public CSpell {
public:
    CSpell_20146(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20148 : public CSpell {
public:
    CSpell_20148(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20149 : public CSpell {
public:
    CSpell_20149(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20150 : public CSpell {
public:
    CSpell_20150(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20151 : public CSpell {
public:
    CSpell_20151(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20152 : public CSpell {
public:
    CSpell_20152(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20153 : public CSpell {
public:
    CSpell_20153(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

// ---- the last block: 20155..20226 (20157, 20159, 20167, 20172, 20173, 20187, 20208 and
// 20219 are kept elsewhere)

// Shape 20161: motes over the whole screen under thin pillars of light that stretch past its
// height and fade. The members differ in the picture.
int AnimateMotesAndPillars(CSpell& spell, int frame);
// Shape 20171: a ring closes on the target, bursts open and throws sparks. The members differ
// in the pictures, the sound and the veil.
int AnimateClosingRing(CSpell& spell, int frame);
// Shape 20205: a sigil spins ever faster over the caster while motes drift over the screen and
// a white flash swells to the impact. The members differ in their pictures, a second group of
// motes and a counter-turning crest.
int AnimateFormSigil(CSpell& spell, int frame);

// The hooks. The caster is the unit in the acting slot; none of them rolls, resists or reports.
// Every stat change of the caster but accuracy and evasion goes back to 0, raised or lowered.
void ClearCasterStatChanges(CSpell& spell);
// Each front member loses its raised stats and positive special states (entries 10..49);
// lowered stats stay.
void StripRaisedStates(CSpell& spell);
// Every party unit, reserve included, keeps half its HP (cut toward zero).
void HalvePartyHp(CSpell& spell);
// Every enemy, the caster included, is healed by level % of its max HP.
void HealEnemiesByLevel(CSpell& spell);
// Each front member takes twice the caster's ailments and lowered stats; no stat change of the
// member stays below -50.
void PassAilmentsOn(CSpell& spell);
// The caster's entry 41 counts one more.
void CountEntry41(CSpell& spell);
// The caster heals 4 x level % of its max HP and its charge (entry 98) starts again.
void HealAndSpendCharge(CSpell& spell);
// The caster's charge (entry 98) is set full.
void FillCharge(CSpell& spell);
// The caster takes its next form: its form markers, full HP and the form's picture.
void TakeNextForm(CSpell& spell);
// The caster's entry 32 rises by 10 while it is below 100.
void RaiseEntry32(CSpell& spell);
// The caster's next action deals level % more damage.
void ChargeNextBlow(CSpell& spell);
// The caster's entry 33 or 35 rises by the level.
void RaiseEntry33ByLevel(CSpell& spell);
void RaiseEntry35ByLevel(CSpell& spell);

// A member of a shared shape with no script of its own: its record from the rows, its effect
// the shape's, its hook (if any) one of the above.
inline void NoHook(CSpell&) {}
template <int Id, int (*Shape)(CSpell&, int), void (*Hook)(CSpell&) = NoHook>
class CEnemyShapeMember : public CSpell {
public:
    CEnemyShapeMember(int id, int level, CBattleManager* battle) { FillEnemySkill(*this, id, level, battle); }
    int Animate(int frame) override { return Shape(*this, frame); }
    void OnImpact() override { Hook(*this); }
};

int AnimateSilentVeil(CSpell& spell, int frame);    // the minimal shape: 60 frames, impact 30
int AnimateTurnedStreaks(CSpell& spell, int frame);  // 20225's own streaks, pictures and shake

using CSpell_20161 = CEnemyShapeMember<20161, AnimateMotesAndPillars, StripRaisedStates>;
using CSpell_20162 = CEnemyShapeMember<20162, AnimateSilentVeil>;
using CSpell_20163 = CEnemyShapeMember<20163, AnimateSilentVeil>;
using CSpell_20164 = CEnemyShapeMember<20164, AnimateSilentVeil>;
using CSpell_20165 = CEnemyShapeMember<20165, AnimateSilentVeil>;
using CSpell_20166 = CEnemyShapeMember<20166, AnimateSilentVeil>;
using CSpell_20168 = CEnemyShapeMember<20168, AnimateRingsAndStreaks>;
using CSpell_20171 = CEnemyShapeMember<20171, AnimateClosingRing>;
using CSpell_20177 = CEnemyShapeMember<20177, AnimateClosingRing>;
using CSpell_20180 = CEnemyShapeMember<20180, AnimateRingsAndStreaks>;
using CSpell_20182 = CEnemyShapeMember<20182, AnimateRisingField>;
using CSpell_20185 = CEnemyShapeMember<20185, AnimateRisingField, HealEnemiesByLevel>;
using CSpell_20186 = CEnemyShapeMember<20186, AnimateMotesAndPillars, StripRaisedStates>;
using CSpell_20188 = CEnemyShapeMember<20188, AnimateClosingRing>;
using CSpell_20190 = CEnemyShapeMember<20190, AnimateMotesAndPillars>;
using CSpell_20191 = CEnemyShapeMember<20191, AnimateMeteorRain, PassAilmentsOn>;
using CSpell_20194 = CEnemyShapeMember<20194, AnimateSlashes>;
using CSpell_20195 = CEnemyShapeMember<20195, AnimateRingsAndStreaks>;
using CSpell_20196 = CEnemyShapeMember<20196, AnimateRingsAndStreaks>;
using CSpell_20197 = CEnemyShapeMember<20197, AnimateRingsAndStreaks>;
using CSpell_20198 = CEnemyShapeMember<20198, AnimateRingsAndStreaks>;
using CSpell_20199 = CEnemyShapeMember<20199, AnimateRingsAndStreaks>;
using CSpell_20200 = CEnemyShapeMember<20200, AnimateRingsAndStreaks, CountEntry41>;
using CSpell_20202 = CEnemyShapeMember<20202, AnimateRingsAndStreaks, FillCharge>;
using CSpell_20203 = CEnemyShapeMember<20203, AnimateRingsAndStreaks>;
using CSpell_20204 = CEnemyShapeMember<20204, AnimateRingsAndStreaks>;
using CSpell_20205 = CEnemyShapeMember<20205, AnimateFormSigil, TakeNextForm>;
using CSpell_20206 = CEnemyShapeMember<20206, AnimateFormSigil, TakeNextForm>;
using CSpell_20207 = CEnemyShapeMember<20207, AnimateRingsAndStreaks>;
using CSpell_20209 = CEnemyShapeMember<20209, AnimateRingsAndStreaks>;
using CSpell_20211 = CEnemyShapeMember<20211, AnimateClosingRing>;
using CSpell_20213 = CEnemyShapeMember<20213, AnimateFormSigil, TakeNextForm>;
using CSpell_20214 = CEnemyShapeMember<20214, AnimateFormSigil, TakeNextForm>;
using CSpell_20215 = CEnemyShapeMember<20215, AnimateRingsAndStreaks>;
using CSpell_20218 = CEnemyShapeMember<20218, AnimateRingsAndStreaks, RaiseEntry32>;
using CSpell_20220 = CEnemyShapeMember<20220, AnimateRingsAndStreaks, ChargeNextBlow>;
using CSpell_20221 = CEnemyShapeMember<20221, AnimateHaze>;
using CSpell_20222 = CEnemyShapeMember<20222, AnimateRingsAndStreaks>;
using CSpell_20223 = CEnemyShapeMember<20223, AnimateRingsAndStreaks, RaiseEntry33ByLevel>;
using CSpell_20224 = CEnemyShapeMember<20224, AnimateRingsAndStreaks, RaiseEntry35ByLevel>;
using CSpell_20225 = CEnemyShapeMember<20225, AnimateTurnedStreaks>;
using CSpell_20226 = CEnemyShapeMember<20226, AnimatePillarAndNeedles>;
using CSpell_20170 = CEnemyShapeMember<20170, AnimateSparkRain>;
using CSpell_20178 = CEnemyShapeMember<20178, AnimateLargeAndSmallMotes>;
using CSpell_20201 = CEnemyShapeMember<20201, AnimateLargeAndSmallMotes, HealAndSpendCharge>;
using CSpell_20210 = CEnemyShapeMember<20210, AnimateMoteCloud>;

// The classes with a script of their own.
class CSpell_20155 : public CSpell {
public:
    CSpell_20155(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20156 : public CSpell {
public:
    CSpell_20156(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20158 : public CSpell {
public:
    CSpell_20158(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20160 : public CSpell {
public:
    CSpell_20160(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20169 : public CSpell {
public:
    CSpell_20169(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20174 : public CSpell {
public:
    CSpell_20174(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20175 : public CSpell {
public:
    CSpell_20175(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20176 : public CSpell {
public:
    CSpell_20176(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20179 : public CSpell {
public:
    CSpell_20179(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20181 : public CSpell {
public:
    CSpell_20181(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20183 : public CSpell {
public:
    CSpell_20183(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20184 : public CSpell {
public:
    CSpell_20184(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20189 : public CSpell {
public:
    CSpell_20189(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20192 : public CSpell {
public:
    CSpell_20192(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20193 : public CSpell {
public:
    CSpell_20193(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20212 : public CSpell {
public:
    CSpell_20212(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20216 : public CSpell {
public:
    CSpell_20216(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20217 : public CSpell {
public:
    CSpell_20217(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// ---- bodies shared within the last block

// Petals that open from a point, each with its own x and y share of its size, fading by their
// own step and freed once the size leaves [freedBelow, freedFrom). Words: 1, 2 whole pixels,
// 3 size (hundredths), 4, 5 x and y share (percent), 6 angle, 7 amount, 8 its step, 9 size step.
struct PetalLook {
    ParticleGroup pool;
    int image;
    int fadeInOver;  // below frame 30 the amount is scaled by frame / fadeInOver; 0: never
    int freedBelow;
    int freedFrom;
    int draws = 1;
};
void SpawnPetals(CSpell& spell, const ParticleGroup& pool, int count, int x, int y, const ParticleRoll& size,
                 const ParticleRoll& amount, const ParticleRoll& amountStep, const ParticleRoll& sizeStep);
void StepPetals(CSpell& spell, int frame, const PetalLook& look);
// Gusts blown in from the left edge: their width more than doubles every frame while their
// height narrows away. Words: 1, 2 position (hundredths), 3 width, 4 height (thousandths), 5 alpha.
void SpawnGust(CSpell& spell, const ParticleGroup& pool, const ParticleRoll& y, const ParticleRoll& alpha);
void StepGusts(CSpell& spell, const ParticleGroup& pool, int image);
// 20192 and 20193: a glow swells over the caster and gives way to its guard and a spreading ring.
int AnimateGuardGlow(CSpell& spell, int frame);
