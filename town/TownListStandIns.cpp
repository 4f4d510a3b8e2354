// Stand-ins of the town's list builders until their own file lands: the least the shop needs.
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

void CTown::BuildShopStock(int category)
{
    for (int& id : ShopList) id = 0;
    for (CraftRecipe& row : CraftRecipes) row = CraftRecipe{};
    int last = -1;
    const auto add = [&](int item) { ShopList[++last] = item; };
    if (category == 0) {
        struct Row {
            int item;
            int floor;
        };
        static constexpr Row kRows[] = {{1, 0}, {13, 0}, {5, 2}, {9, 3}, {11, 4}, {2, 6}, {6, 7}, {14, 8}, {26, 9}};
        const int deepest = roster->words[Word::deepestFloor];
        for (const Row& r : kRows) {
            if (deepest >= r.floor) add(r.item);
        }
        if (!ItemStock::IsObtained(28)) add(28);
        else if (!ItemStock::IsObtained(29)) add(29);
        else if (!ItemStock::IsObtained(30)) add(30);
    } else {
        add(201);
    }
    ShopListLast = last;
}

void CTown::BuildCraftRecipes(int /*category*/)
{
    for (int& id : ShopList) id = 0;
    for (CraftRecipe& row : CraftRecipes) row = CraftRecipe{};
    ShopListLast = -1;
}
