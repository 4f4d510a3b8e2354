// Stand-ins for the town's exchange list builders until the town lists land: the awakening
// rows only, as the two exchanges need them.
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

void CTown::BuildJewelExchangeList()
{
    for (ExchangeEntry& e : ExchangeList) e = ExchangeEntry{0, 0};
    int n = 0;
    for (int item = 925; item <= 980; ++item) {
        if (ItemStock::obtained[item] >= 1) ExchangeList[n++] = ExchangeEntry{item, 20};
    }
    ExchangeLast = n - 1;
}

void CTown::BuildAwakeningExchangeList()
{
    for (ExchangeEntry& e : ExchangeList) e = ExchangeEntry{0, 0};
    int n = 0;
    for (int c = 1; c <= 56; ++c) {
        if (roster->words[Word::recruitedFlags + c] >= 1) ExchangeList[n++] = ExchangeEntry{924 + c, 0};
    }
    ExchangeLast = n - 1;
}
