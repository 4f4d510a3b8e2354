// Base of the endless corridor's enemies, 3001..3905. None has stats of its own: each is built
// at a level rolled around the corridor's enemy level, and its row holds percentages that the
// level curve turns into values. Drops and picture folder belong to the block (the first two
// digits of the number); a class is its row, its traits and its script.
#pragma once
#include <cstdint>

#include "enemies/CBossEnemy.h"

class CGameSystem;

// The percentages of a class (HP, the five battle stats, EXP and money) and its evasion and
// accuracy, which stay as written whatever the level.
struct EndlessEnemyRow {
    int64_t hp;
    int64_t attack;
    int64_t defence;
    int64_t magic;
    int64_t mind;
    int64_t agility;
    int64_t evasion;
    int64_t accuracy;
    int32_t exp;
    int32_t money;
};

// What every class of a block shares.
struct EndlessBlock {
    int32_t block;              // number / 100
    const char* picturePrefix;  // folder and prefix of the block's pictures
    FieldEnemyDrop drops[4];    // in slot order; item 0 ends the list
};

// The block of an enemy number, nullptr outside 3000..3999.
const EndlessBlock* FindEndlessBlock(int number);

// The level the corridor builds its enemies at: E - E x 15 / 100 + r x E / 100 for a draw r of
// 0..30, each quotient truncated on its own.
int32_t EndlessLevelFor(int32_t enemyLevel, int32_t r);

class CEndlessEnemy : public CBossEnemy {
protected:
    // The traits give races, resistances and scale; their drops, when any, replace the block's.
    CEndlessEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const EndlessEnemyRow& row,
                  const FieldEnemyTraits& traits);

    // The system object the unit was built under; only the scene state is read from it.
    CGameSystem* system;

    // Every corridor script counts its turn first and then makes its one draw of 0..99, even
    // where the draw decides nothing.
    struct TurnDraw {
        int turn;
        int r;
    };
    TurnDraw OpenTurn();
    // A one-shot HP phase: the word becomes 1 when it fires.
    static constexpr int kPhaseWord = 10;

    // Halves a stat (truncated), raising the result to `floor` when it falls below.
    void HalveStat(int stat, int64_t floor);
    // Raises a stat by `percent` of itself, truncated: a small value may not grow at all.
    void GrowStatByPercent(int stat, int64_t percent);

private:
    int32_t RollLevel();
};
