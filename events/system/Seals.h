// The tests of the sealed boulders, shared by the boulder and its checks.
#pragma once

class CEventManager;
class CPartyRoster;

// Whether the seal of a param holds for the party now; false for a param without a row.
bool SealHolds(const CEventManager& manager, const CPartyRoster& roster, int param);
// How many of the twelve rematch battles have been won.
int CountShadowsBeaten(const CEventManager& manager);
