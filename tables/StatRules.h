// Rules the recomputation shares with the roster's preview.
#pragma once
#include "tables/CRosterRecord.h"

// Items 5, 257, 265 and 249 worn in slots 0..3 in that order.
bool HasSetBonus(const CRosterRecord& record);
void ApplySetBonus(CRosterRecord& record);
