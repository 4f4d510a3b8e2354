// Corridor enemies 3901..3905: built like the others, but no encounter of the corridor sends them.
#pragma once

#include "enemies/CEndlessEnemy.h"

// The five classes share one set of numbers and one script.
inline constexpr EndlessEnemyRow kBlock39Row = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
};

inline constexpr FieldEnemyTraits kBlock39Traits = {
    .shadowScale = 100,
    .races = RaceBits(1),
    .elements = {1, 1, 1, 1, 1, 1, 1, 1, 100},
    .ailments = {1, 1, 1, 1, 1, 1, 1},
    .debuffs = {1, 1, 1, 1, 1, 0, 0},
};

inline constexpr ChanceAction kBlock39Actions[] = {
    {25, 20027, 0},
    {50, 20046, 0},
    {75, 20132, 0},
    {100, 20133, 0},
};

class CEnemy_03901 : public CEndlessEnemy {
public:
    CEnemy_03901(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03902 : public CEndlessEnemy {
public:
    CEnemy_03902(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03903 : public CEndlessEnemy {
public:
    CEnemy_03903(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03904 : public CEndlessEnemy {
public:
    CEnemy_03904(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03905 : public CEndlessEnemy {
public:
    CEnemy_03905(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
