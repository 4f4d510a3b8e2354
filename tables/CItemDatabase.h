// Every item id 0..1999: texts, price, upgrade rate and level, three stat blocks; and the
// party's item stock.
#pragma once
#include <cstdint>
#include "tables/CRosterRecord.h"

class CPartyRoster;

constexpr int kItemIds = 2000;

// 27 entries indexed by StatType.
struct ItemStatBlock {
    int32_t entry[StatCount];
    int32_t& operator[](int i) { return entry[i]; }
    int32_t operator[](int i) const { return entry[i]; }
};

class CItemDatabase {
public:
    CPartyRoster* owner;
    const char* name[kItemIds];
    const char* lines[4][kItemIds];  // four description lines, top first

    // Process-wide tables by item id; written only by the constructor (upgradeLevel stays 0).
    static inline int32_t price[kItemIds];
    static inline int32_t upgradeRate[kItemIds];
    static inline int32_t upgradeLevel[kItemIds];
    static inline ItemStatBlock levelStats[kItemIds];    // to growth, in tenths
    static inline ItemStatBlock percentStats[kItemIds];  // to rates; entries of 0 or below ignored
    static inline ItemStatBlock flatStats[kItemIds];     // to bonus

    // Fills every table of every id and clears the item stock.
    CItemDatabase();

    // Adds one worn item's blocks, scaled by its upgrade level, to record number.
    void ApplyItemStats(int recordNumber, int itemId, int upgradeLevel);
    // The same into the given record, which may be a copy outside the roster.
    void ApplyItemStats(CRosterRecord& record, int itemId, int upgradeLevel);

    // Bounds-checked reads for ids from files or counters: outside 0..1999 reads as id 0.
    const char* GetName(int itemId) const;
    const char* GetLine(int line, int itemId) const;  // line 0..3
    static int32_t GetPrice(int itemId);
    static int32_t GetSalePrice(int itemId);  // what the shop pays: price / 5
    static int32_t GetUpgradeLevel(int itemId);
    // Label of the item's kind on screens ("メイン装備" ...), an empty text for none.
    static const char* GetKindLabel(int itemId);
};

// The party's possessions by item id. Worn items are not counted.
namespace ItemStock {
inline int32_t count[kItemIds];
inline int32_t obtained[kItemIds];  // 1 once the party ever received the item

constexpr int kDropCap = 200;     // battle drops, altars, shop purchases
constexpr int kTakeOffCap = 999;  // equipment taken off
constexpr int kNoCap = 0;

bool IsValidId(int itemId);
int32_t GetCount(int itemId);       // 0 outside 0..1999
bool IsObtained(int itemId);        // obtained 1 or more; false outside 0..1999
// A gift: obtained becomes 1, count grows by amount and is then lowered to cap when above
// (cap kNoCap: no limit). Ids outside 0..1999 are ignored.
void Give(int itemId, int amount, int cap);
// A refund of items spent before: like Give but leaves obtained as it is.
void Refund(int itemId, int amount, int cap);
// Takes amount away (never below 0); false and nothing changed when fewer are held.
bool Take(int itemId, int amount);
// The shop's rules: buy refused at 200 or more held, sell refused while fewer than 2 held.
bool CanBuy(int itemId);
bool CanSell(int itemId);
void Clear();  // a new game: every count and obtained flag 0
}  // namespace ItemStock
