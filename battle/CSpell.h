// The skill object: every battle action becomes one when it leaves the action queue. Each
// CSpell_NNNNN derives from it, adds no fields, and differs only in its constructor, Animate
// and OnImpact. The constructor helpers below keep the 492 skill constructors short.
#pragma once
#include <cstdint>

#include "battle/SpellAnim.h"

class CGameSystem;
class CBattleManager;
class CUnit;

constexpr int kSkillEffectEntries = 200;
constexpr int kSkillScratchWords = 100000;
constexpr int kSkillHandles = 128;

// One effect entry, numbered like the unit's status table: 0..6 ailments, 10..16 stat
// changes, the rest special states.
struct SkillEffectEntry {
    int32_t amount;
    int32_t aux;
    int32_t chance;  // percent; 10000 or more lands whatever the resistance
};

// TargetKind values.
enum TargetKind {
    kTargetOne = 0,
    kTargetRow = 1,
    kTargetRowCut = 2,  // the row, with less damage for each unit in front
    kTargetAllFoes = 3,
    kTargetOneAlly = 10,
    kTargetAllyRow = 11,
    kTargetAllyRowAlt = 12,
    kTargetAllAllies = 13,
    kTargetSelf = 20,
    kTargetEveryone = 30
};

class CSpell {
public:
    CGameSystem* system;
    CBattleManager* battle;
    char name[128];
    int32_t id;
    int32_t level;
    int32_t cost;
    int32_t targetKind;
    int32_t elements[9];
    int32_t attackCoef;
    int32_t magicCoef;
    int32_t defenceCoef;
    int32_t mindCoef;
    int32_t defenceWeight;
    int32_t mindWeight;
    int32_t power;
    int32_t accuracyBonus;
    int32_t spreadHigh;
    int32_t spreadLow;
    int32_t actionValue;  // gauge after acting; -1 keeps the gauge
    SkillEffectEntry effects[kSkillEffectEntries];
    int32_t scratch[kSkillScratchWords];
    int32_t images[kSkillHandles];
    int32_t sounds[kSkillHandles];
    int32_t totalFrames;
    int32_t impactFrame;

    CSpell();
    // Virtual so a skill of any class is freed through its base; releases any handle an
    // interrupted animation still holds.
    virtual ~CSpell();
    CSpell(const CSpell&) = delete;
    CSpell& operator=(const CSpell&) = delete;

    virtual int Animate(int frame);
    virtual void OnImpact();

    void ApplyActorAbilities();
    void ReleaseAssets();

    int GetSlotScreenX(int slot) const;
    int GetSlotScreenY(int slot) const;
    int GetTargetScreenX() const;
    int GetTargetScreenY() const;

    // ---- constructor helpers
    void BindToBattle(CBattleManager* owner, int skillId, int skillLevel, const char* text);
    // The skill catalogue's name of a party skill (ids below 2000), "" for any other id.
    static const char* CatalogueName(int skillId);
    CUnit* Actor() const;  // the unit in the battle's actor slot, or nullptr
    bool IsCastByEnemy() const;  // the actor stands in slot 12..16
    int ActorCostSurcharge() const;  // value of the actor's status entry 21
    int ActorAbilityLevel(int ability) const;
    void RaisePowerByLevel();  // from level 2 on: power += power x 50 / 1000 x (level - 1)
    void SetEffect(int entry, int amount, int aux, int chance);
    void AddEffect(int entry, int amount, int aux, int chance);

    // ---- animation steps (the frame f is Animate's argument)
    // Writes the class's total and impact frames; false once f is past the end, after the
    // assets are released: `if (!BeginFrame(f, 60, 25)) return kAnimateDone;`
    bool BeginFrame(int frame, int total, int impact);
    int ImpactReached(int frame) const;  // 1 from the impact frame on, else 0
    // The black veil under every body: rises by hold / 10 a frame over frames 0..9, holds, and
    // falls over the last ten frames of the total.
    void DarkenScreen(int frame, int hold);
    int DarkenAmount(int frame, int hold) const;
    void LoadSpellImage(int slot, const char* path);
    void LoadSpellSound(int slot, const char* path);
    template <int N>
    void LoadSpellImages(const char* const (&paths)[N])  // into slots 0..N-1
    {
        for (int k = 0; k < N; k++) LoadSpellImage(k, paths[k]);
    }
    void PlaySoundAt(int frame, int cueFrame, int slot = 0);
    int Image(int slot) const;  // the handle of an image slot, 0 for a slot outside 0..127
    void SetBlend(int mode, int amount);
    void ResetBlend();
    // The four sprite draws; the first three follow the screen shake unless told otherwise.
    void DrawRotated(int x, int y, double scale, double angle, int slot, bool shake = true);
    void DrawStretched(int x, int y, double scaleX, double scaleY, double angle, int slot, bool shake = true);
    void DrawTransformed(int x, int y, double scaleX, double scaleY, double angle, int slot, bool shake = true);
    void DrawSteady(int x, int y, double scale, double angle, int slot);
    // One rotated, shaken sprite under its own blend, reset after.
    void AddSprite(int amount, int x, int y, double scale, double angle, int slot);
    void AlphaSprite(int amount, int x, int y, double scale, double angle, int slot);
    // A white full-screen box, additive, on frames first..last.
    void FlashScreen(int frame, int first, int last, int amount, unsigned int colour = kWhite,
                     int mode = kBlendAdd);
    template <int N>
    void FlashScreen(int frame, const FlashRamp (&ramps)[N])
    {
        for (const FlashRamp& r : ramps) FlashScreen(frame, r.first, r.last, r.base + r.perFrame * frame);
    }
    // Writes the shake amplitude: the given one on frames first..last, 0 on every other frame.
    void ShakeScreen(int frame, int first, int last, int amplitude);
    void SetShake(int amplitude);
    // Particles live in the scratch; a spawn takes the first free record of its group and is
    // dropped, drawing nothing from GetRand, when the group is full.
    int32_t* ScratchRecord(const ParticleGroup& group, int record);
    int32_t* SpawnParticle(const ParticleGroup& group);  // age 1, other words 0; nullptr when full
    int SpawnParticles(const ParticleBurst& burst, int count, int originX, int originY);  // spawned count
    LiveParticles Live(const ParticleGroup& group);
    int CountLive(const ParticleGroup& group);
    // Named bodies. Minimal: the veil, an optional sound loaded on frame 1 and played from sound
    // slot 0 on frame 1. Flash-only: total 80, impact 55, no veil to speak of, the sound loaded on
    // frame 0, a white flash rising to frame 59 and falling to frame 79.
    int AnimateMinimal(int frame, int total, int impact, int hold, const char* sound = nullptr);
    int AnimateFlashOnly(int frame, const char* sound);
    // The plain attack's strike at the target, shared by the attack actions with their own three
    // pictures: a shrinking ring, a burst of thirty sparks, a flash and a shake. A skill with a
    // sound of its own plays it from slot 0 and the strike's sound from slot 1, both on frame 1;
    // with `strikeSound` false it plays its own alone. `hold` is the veil's.
    int AnimateStrike(int frame, const char* const (&pictures)[3], const char* ownSound = nullptr, int hold = 100,
                      bool strikeSound = true);

    // ---- impact effects of passives that ride on particular skills
    void RaiseActorAttackChangeByPassive385();
    void PickActorElementChangeByPassive347();
    void StackActorEntry80ByPassive454();
};
