/*
 * Keeps the party's stock in two shared arrays. Every function checks the id range first. Give
 * marks the item obtained and then hands the addition to Refund, which adds with a cap, while Take
 * and the shop checks read the same counts.
 */
#include "tables/CItemDatabase.h"

namespace ItemStock {

bool IsValidId(int itemId)
{
    return itemId >= 0 && itemId < kItemIds;
}

int32_t GetCount(int itemId)
{
    return IsValidId(itemId) ? count[itemId] : 0;
}

bool IsObtained(int itemId)
{
    return IsValidId(itemId) && obtained[itemId] >= 1;
}

void Refund(int itemId, int amount, int cap)
{
    if (!IsValidId(itemId))
        return;
    // Summed in 64 bits so a huge count from a damaged save cannot wrap.
    int64_t total = int64_t{count[itemId]} + amount;
    // The cap is applied before the 32-bit clamp: with 195 held, adding 10 under cap 200 stores
    // 200.
    if (cap != kNoCap && total > cap)
        total = cap;
    if (total > INT32_MAX)
        total = INT32_MAX;
    count[itemId] = static_cast<int32_t>(total);
}

void Give(int itemId, int amount, int cap)
{
    if (!IsValidId(itemId))
        return;
    obtained[itemId] = 1;
    Refund(itemId, amount, cap);
}

bool Take(int itemId, int amount)
{
    // A negative amount is refused, so Take can never raise a count.
    if (!IsValidId(itemId) || amount < 0 || count[itemId] < amount)
        return false;
    count[itemId] -= amount;
    return true;
}

bool CanBuy(int itemId)
{
    return IsValidId(itemId) && count[itemId] < kDropCap;
}

bool CanSell(int itemId)
{
    // Selling keeps at least one item, because one held item is refused.
    return IsValidId(itemId) && count[itemId] >= 2;
}

void Clear()
{
    for (int id = 0; id < kItemIds; id++) {
        count[id] = 0;
        obtained[id] = 0;
    }
}

}  // namespace ItemStock
