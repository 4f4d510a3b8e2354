/*
 * Maps a stone's turn number to one of three skills, all on mode 0.
 */
#include "enemies/9000/Bosses9000.h"

void CElementStone::UseByStoneCycle(int turn, const int (&cycle)[3])
{
    if (turn % 2 == 1) return Use(cycle[0], 0);
    if (turn % 4 == 2) return Use(cycle[1], 0);
    Use(cycle[2], 0);
}
