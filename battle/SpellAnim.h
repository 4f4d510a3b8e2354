// The vocabulary of skill animations: result codes, blend modes, angle units, particle groups
// and their spawn rules, flash ramps. The steps themselves are CSpell members (CSpell.h), so a
// skill's Animate reads as its script: DarkenScreen, AddSprite, SpawnParticles, FlashScreen ...
#pragma once
#include <cstdint>

// What Animate reports to the execution phase.
constexpr int kAnimateRunning = 0;
constexpr int kAnimateImpact = 1;  // from the impact frame on
constexpr int kAnimateDone = 2;    // past the last frame; the assets are released

// Modes of SetDrawBlendMode.
constexpr int kBlendNone = 0;
constexpr int kBlendAlpha = 1;
constexpr int kBlendAdd = 2;
constexpr int kBlendSubtract = 3;

constexpr unsigned int kWhite = 0xFFFFFF;

// The game's own degree factors; the animations were tuned with these, not with pi / 180.
constexpr double kDegree = 0.01745329;
constexpr double kTenthDegree = 0.001745329;
constexpr double kHundredthDegree = 0.0001745329;

constexpr bool InFrames(int frame, int first, int last) { return frame >= first && frame <= last; }

constexpr double Degrees(int angle) { return angle * kDegree; }
constexpr double TenthDegrees(int angle) { return angle * kTenthDegree; }

// A contiguous range of particle records, first..last inclusive, each `width` scratch words
// (record r of the group is words width x r .. width x r + width - 1). Word 0 of a record is its
// age: 0 free, 1 on the frame it is spawned, one more for every frame it is drawn. Words 1 and 2
// are the position, in hundredths of a pixel unless the skill keeps another unit.
struct ParticleGroup {
    int first;
    int last;
    int width = 10;
};

// One live record of a group: p[k] is its word k.
struct SkillParticle {
    int32_t* words;
    int record;
    int32_t& operator[](int k) const { return words[k]; }
};

// One word of a spawn rule: base + GetRand(range), base - GetRand(range), base alone (no draw),
// or base + GetRand(range) with a random sign, negated when a further GetRand(1) gives
// negateOn. Words are rolled in word order.
struct ParticleRoll {
    int base;
    int range;
    int kind;  // 0 fixed, 1 plus a draw, -1 minus a draw, 2 plus a draw and a sign draw
    int negateOn;
};
constexpr ParticleRoll Fixed(int value) { return {value, 0, 0, 0}; }
constexpr ParticleRoll Rand(int base, int range) { return {base, range, 1, 0}; }
constexpr ParticleRoll RandDown(int base, int range) { return {base, range, -1, 0}; }
constexpr ParticleRoll RandSigned(int base, int range, int negateOn) { return {base, range, 2, negateOn}; }

// A burst: every spawned record of the group gets age 1, the position origin + unit x roll
// (words 1, 2; the origin given in the record's own unit, usually hundredths) and words 3..9
// from their rolls. Unlisted words stay 0.
struct ParticleBurst {
    ParticleGroup group;
    ParticleRoll x;
    ParticleRoll y;
    ParticleRoll words[7];  // words 3..9
    int unit = 100;         // record units per pixel of the position rolls
};

// A flash window whose amount is a line in the frame: base + perFrame x f on frames first..last.
struct FlashRamp {
    int first;
    int last;
    int base;
    int perFrame;
};

// Walks the live records (age 1 or more) of a group in record order. Records freed or spawned
// during the walk are seen as they stand when the walk reaches them.
class LiveParticles {
public:
    class Iterator {
    public:
        Iterator(int32_t* scratch, const ParticleGroup& group, int record);
        SkillParticle operator*() const { return {scratch_ + group_.width * record_, record_}; }
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return record_ != other.record_; }

    private:
        void SkipFree();
        int32_t* scratch_;
        ParticleGroup group_;
        int record_;
    };

    LiveParticles(int32_t* scratch, const ParticleGroup& group) : scratch_(scratch), group_(group) {}
    Iterator begin() const { return Iterator(scratch_, group_, group_.first); }
    Iterator end() const { return Iterator(scratch_, group_, group_.last + 1); }

private:
    int32_t* scratch_;
    ParticleGroup group_;
};

// Moves a point along a direction (radians): each product of the cosine or sine with the speed
// is cut toward zero before it is added.
void StepAlong(int32_t& x, int32_t& y, double angle, int speed);
// The shard's frame: a record of words 3 speed, 4 heading (tenths of a degree), 5 turn,
// 6 scale, 7 strength ages by one, steps along its heading, slows, turns, shrinks and fades,
// and is freed once its strength is below 0.
void StepShard(SkillParticle p);
// A word that grows by a factor every frame would pass 32 bits while it is still drawn: the
// step is taken in 64 bits and the result held within -bound..bound, a size the caller picks
// so that the held word already covers the screen (or keeps its sprite off it).
int32_t HoldGrowth(int64_t grown, int64_t bound);
// word x k / d, the product formed first.
int32_t GrowHeld(int32_t word, int64_t k, int64_t d, int64_t bound);
// A point on a circle around a centre: the sum is taken in double and cut toward zero.
int OrbitX(int centreX, int radius, double angle);
int OrbitY(int centreY, int radius, double angle);
// The same circle flattened to a third of its height, as a ring lying on the ground.
int OrbitYFlat(int centreY, int radius, double angle);
