// Stand-ins for the achievement names and texts until the achievements land: nothing is drawn.
#include "town/CTown.h"

void CTown::DrawAchievementName(int, int, int) {}
void CTown::DrawExtraAchievementName(int, int, int) {}
void CTown::DrawAchievementText(int, int, int, int) {}
void CTown::DrawExtraAchievementText(int, int, int, int) {}
