// Texts of the roster's label table: the no-subclass text, the characters' epithets and the
// subclass names. Epithets and subclass names are placeholders until the real texts are in.
#include "party/RosterLabels.h"

#include "party/CPartyRoster.h"

namespace {

// Label 0, shown where a character has no subclass.
constexpr const char* kNoSubclassText = "-クラス無し-";

// The epithet of character n sits at index n - 1.
constexpr const char* kEpithets[kLastCharacter] = {
    "二つ名01",
    "二つ名02",
    "二つ名03",
    "二つ名04",
    "二つ名05",
    "二つ名06",
    "二つ名07",
    "二つ名08",
    "二つ名09",
    "二つ名10",
    "二つ名11",
    "二つ名12",
    "二つ名13",
    "二つ名14",
    "二つ名15",
    "二つ名16",
    "二つ名17",
    "二つ名18",
    "二つ名19",
    "二つ名20",
    "二つ名21",
    "二つ名22",
    "二つ名23",
    "二つ名24",
    "二つ名25",
    "二つ名26",
    "二つ名27",
    "二つ名28",
    "二つ名29",
    "二つ名30",
    "二つ名31",
    "二つ名32",
    "二つ名33",
    "二つ名34",
    "二つ名35",
    "二つ名36",
    "二つ名37",
    "二つ名38",
    "二つ名39",
    "二つ名40",
    "二つ名41",
    "二つ名42",
    "二つ名43",
    "二つ名44",
    "二つ名45",
    "二つ名46",
    "二つ名47",
    "二つ名48",
    "二つ名49",
    "二つ名50",
    "二つ名51",
    "二つ名52",
    "二つ名53",
    "二つ名54",
    "二つ名55",
    "二つ名56",
};

// Subclass label n sits at index n - 100, so label 105 reads kSubclassNames[5].
constexpr const char* kSubclassNames[23] = {
    "クラス100",
    "クラス101",
    "クラス102",
    "クラス103",
    "クラス104",
    "クラス105",
    "クラス106",
    "クラス107",
    "クラス108",
    "クラス109",
    "クラス110",
    "クラス111",
    "クラス112",
    "クラス113",
    "クラス114",
    "クラス115",
    "クラス116",
    "クラス117",
    "クラス118",
    "クラス119",
    "クラス120",
    "クラス121",
    "クラス122",
};

}  // namespace

// Ranges are checked in order: 0, then the character numbers, then 100..122. A negative number,
// one between the ranges, or one above 122 gets an empty string rather than a null pointer.
const char* GetRosterLabelText(int n)
{
    if (n == 0)
        return kNoSubclassText;
    if (n >= kFirstCharacter && n <= kLastCharacter)
        return kEpithets[n - 1];
    if (n >= 100 && n <= 122)
        return kSubclassNames[n - 100];
    return "";
}
