// The skill object: every battle action becomes one when it leaves the action queue. Each
// CSpell_NNNNN derives from it, adds no fields, and differs only in its constructor, Animate
// and OnImpact. The constructor helpers below keep the 492 skill constructors short.
#pragma once
#include <cstdint>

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

    // ---- impact effects of passives that ride on particular skills
    void RaiseActorAttackChangeByPassive385();
    void PickActorElementChangeByPassive347();
    void StackActorEntry80ByPassive454();
};
