// A roaming field boss: a marker that stays near its home cell, chases the party while the
// party is close to that home and starts a field-boss battle on reaching the party's cell.
#pragma once

class CLabyrinth;

// FieldBossState
enum : int {
    FIELD_BOSS_GOING_HOME = 0,
    FIELD_BOSS_CHASING = 1,
};

class CFieldBoss {
public:
    CLabyrinth* labyrinth = nullptr;  // read for the party's cell
    int id = 0;       // 0..999, its byte in FieldBossCooldown
    int enemyId = 0;  // enemy number for the enemy factory
    int tier = 0;
    int state = FIELD_BOSS_GOING_HOME;
    int x = 0;
    int y = 0;
    int homeX = 0;
    int homeY = 0;
    int chaseRange = 0;  // Manhattan radius around home within which the party is chased
    int tieFlag = 0;     // axis on equal distances: 1 x, 0 y, any other value no move

    CFieldBoss* Init(int id, int enemyId, int tier, int x, int y, int chaseRange, int tieFlag, CLabyrinth* labyrinth);
    int HomeDistanceToPlayer() const;
    int DistanceToPlayer() const;
    void StepToPlayer();
    void StepToHome();
    // The marker's move at the end of one of the party's steps: it chases while the party stands
    // within its range of home and turns home as soon as the party leaves it.
    void Update();

private:
    // One cell toward the target along the longer axis, terrain and events ignored.
    void StepToward(int tx, int ty);
};
