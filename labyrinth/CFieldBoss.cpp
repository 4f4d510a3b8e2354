/*
 * Moves a field boss marker by at most one cell per call. Init places it on its home and sets it
 * going home. Update compares the party's Manhattan distance from that home with chaseRange, picks
 * chasing or going home, then steps toward the party or the home.
 */
#include "labyrinth/CFieldBoss.h"

#include <cstdlib>

#include "labyrinth/CLabyrinth.h"

CFieldBoss* CFieldBoss::Init(int newId, int newEnemyId, int newTier, int newX, int newY, int newChaseRange,
                             int newTieFlag, CLabyrinth* owner)
{
    id = newId;
    enemyId = newEnemyId;
    tier = newTier;
    x = homeX = newX;
    y = homeY = newY;
    chaseRange = newChaseRange;
    tieFlag = newTieFlag;
    labyrinth = owner;
    state = FIELD_BOSS_GOING_HOME;
    return this;
}

int CFieldBoss::HomeDistanceToPlayer() const
{
    return std::abs(homeX - labyrinth->PosX) + std::abs(homeY - labyrinth->PosY);
}

int CFieldBoss::DistanceToPlayer() const
{
    return std::abs(x - labyrinth->PosX) + std::abs(y - labyrinth->PosY);
}

void CFieldBoss::StepToPlayer()
{
    StepToward(labyrinth->PosX, labyrinth->PosY);
}

void CFieldBoss::StepToHome()
{
    StepToward(homeX, homeY);
}

void CFieldBoss::StepToward(int tx, int ty)
{
    if (x == tx && y == ty) return;
    const int dx = tx - x;
    const int dy = ty - y;
    // alongX and alongY are never both true, so a step is never diagonal. Example: from (0,0)
    // toward (2,-2) with tieFlag 1, x becomes 1 and y stays 0.
    const bool alongX = std::abs(dx) > std::abs(dy) || (std::abs(dx) == std::abs(dy) && tieFlag == 1);
    const bool alongY = std::abs(dx) < std::abs(dy) || (std::abs(dx) == std::abs(dy) && tieFlag == 0);
    if (alongX) x += dx > 0 ? 1 : -1;
    if (alongY) y += dy > 0 ? 1 : -1;
}

void CFieldBoss::Update()
{
    // The distance is measured from home, not from the marker. A chasing boss therefore turns back
    // once the party is more than chaseRange from home, however close the boss itself is.
    const int homeDistance = HomeDistanceToPlayer();
    if (state == FIELD_BOSS_GOING_HOME) {
        if (homeDistance <= chaseRange) state = FIELD_BOSS_CHASING;
    } else if (state == FIELD_BOSS_CHASING) {
        if (homeDistance > chaseRange) state = FIELD_BOSS_GOING_HOME;
    }
    // The step follows the state just decided, so a switch and its first move happen in the same
    // call.
    if (state == FIELD_BOSS_GOING_HOME) {
        StepToHome();
    } else if (state == FIELD_BOSS_CHASING) {
        StepToPlayer();
    }
}
