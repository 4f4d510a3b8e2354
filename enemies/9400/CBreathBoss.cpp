/*
 * Each turn uses 528 once when HP first falls under 80 %, then draws from kWounded below 60 % HP,
 * else from kHealthy.
 */
#include "enemies/9400/Bosses9400.h"

namespace {

constexpr ChanceAction kHealthy[] = {
    {50, 10000, 0},
    {100, 525, 0},
};

constexpr ChanceAction kWounded[] = {
    {43, 10000, 0},
    {86, 525, 0},
    {100, 528, 0},
};

}  // namespace

void CBreathBoss::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OnceBelow(10, 80)) return Use(528, 0);
    IsHpBelowPercent(60) ? UseByChance(r, kWounded) : UseByChance(r, kHealthy);
}
