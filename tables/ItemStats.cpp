// What one worn item adds to a character's record.
#include <cmath>

#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"

namespace {

// Fixed regeneration changes of a few items, not scaled by the upgrade level.
struct RegenRow {
    int16_t item;
    int8_t hpRegen;
    int8_t mpRegen;
};

constexpr RegenRow kRegenChanges[] = {
    {13, 3, 0}, {14, 4, 0}, {15, 6, 0}, {16, 0, 1}, {17, 0, 2}, {31, -8, 0},
    {32, 0, -2}, {36, 0, 1}, {45, 3, 0}, {46, 6, 0}, {294, 2, 0}, {297, 0, 1},
    {299, 2, 0}, {305, 1, 0}, {317, 2, 0}, {320, 2, 1}, {381, 1, 0}, {387, 2, 0},
};

// v x (rate x level + 100) / 100 in double precision, truncated to 32 bits.
int32_t Scale(int32_t value, int rate, int upgrade)
{
    double scaled = value * (static_cast<double>(rate) * upgrade + 100.0) / 100.0;
    scaled = std::trunc(scaled);
    // Clamped before the conversion so an absurd upgrade level cannot make it undefined.
    if (scaled > INT32_MAX)
        return INT32_MAX;
    if (scaled < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(scaled);
}

}  // namespace

void CItemDatabase::ApplyItemStats(int recordNumber, int itemId, int upgrade)
{
    CRosterRecord* record = owner != nullptr ? owner->GetRecord(recordNumber) : nullptr;
    if (record != nullptr)
        ApplyItemStats(*record, itemId, upgrade);
}

void CItemDatabase::ApplyItemStats(CRosterRecord& target, int itemId, int upgrade)
{
    if (owner == nullptr || !ItemStock::IsValidId(itemId))
        return;
    CRosterRecord* record = &target;

    const int rate = upgradeRate[itemId];
    const ItemStatBlock& level = levelStats[itemId];
    const ItemStatBlock& percent = percentStats[itemId];
    const ItemStatBlock& flat = flatStats[itemId];
    for (int i = 0; i < StatCount; i++) {
        if (level[i] != 0)
            record->growth[i] += Scale(level[i], rate, upgrade);
        if (percent[i] >= 1)
            record->rates[i] += Scale(percent[i], rate, upgrade);
        if (flat[i] != 0)
            record->bonus[i] += Scale(flat[i], rate, upgrade);
    }
    for (const RegenRow& row : kRegenChanges) {
        if (row.item == itemId) {
            record->hpRegenRate += row.hpRegen;
            record->mpRegenRate += row.mpRegen;
            break;
        }
    }
}
