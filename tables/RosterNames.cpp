// The roster identity table: full and short name of characters 1..56. Placeholder texts
// (family name, blank, given name) until the real names are written in.
#include "tables/CRosterRecord.h"

namespace {

// One row per character, holding the long form and the short form that the two getters below hand
// out. Both fields point into string literals that live for the whole program.
struct CharacterNames {
    const char* fullName;
    const char* shortName;
};

// Sized by kLastCharacter and read at character - 1, so row 0 belongs to character 1 and row 55 to
// character 56. Characters 8, 9, 12 and 21 repeat the short name as the full name, and characters
// 52, 53, 54 and 56 hold a single space in both fields.
constexpr CharacterNames kCharacterNames[kLastCharacter] = {
    {"姓01 名01", "名01"},  // 1
    {"姓02 名02", "名02"},  // 2
    {"姓03 名03", "名03"},  // 3
    {"姓04 名04", "名04"},  // 4
    {"姓05 名05", "名05"},  // 5
    {"姓06 名06", "名06"},  // 6
    {"姓07 名07", "名07"},  // 7
    {"名08", "名08"},  // 8
    {"名09", "名09"},  // 9
    {"姓10 名10", "名10"},  // 10
    {"姓11 名11", "名11"},  // 11
    {"名12", "名12"},  // 12
    {"姓13 名13", "名13"},  // 13
    {"姓14 名14", "名14"},  // 14
    {"姓15 名15", "名15"},  // 15
    {"姓16 名16", "名16"},  // 16
    {"姓17 名17", "名17"},  // 17
    {"姓18 名18", "名18"},  // 18
    {"姓19 名19", "名19"},  // 19
    {"姓20 名20", "名20"},  // 20
    {"名21", "名21"},  // 21
    {"姓22 名22", "名22"},  // 22
    {"姓23 名23", "名23"},  // 23
    {"姓24 名24", "名24"},  // 24
    {"姓25 名25", "名25"},  // 25
    {"姓26 名26", "名26"},  // 26
    {"姓27 名27", "名27"},  // 27
    {"姓28 名28", "名28"},  // 28
    {"姓29 名29", "名29"},  // 29
    {"姓30 名30", "名30"},  // 30
    {"姓31 名31", "名31"},  // 31
    {"姓32 名32", "名32"},  // 32
    {"姓33 名33", "名33"},  // 33
    {"姓34 名34", "名34"},  // 34
    {"姓35 名35", "名35"},  // 35
    {"姓36 名36", "名36"},  // 36
    {"姓37 名37", "名37"},  // 37
    {"姓38 名38", "名38"},  // 38
    {"姓39 名39", "名39"},  // 39
    {"姓40 名40", "名40"},  // 40
    {"姓41 名41", "名41"},  // 41
    {"姓42 名42", "名42"},  // 42
    {"姓43 名43", "名43"},  // 43
    {"姓44 名44", "名44"},  // 44
    {"姓45 名45", "名45"},  // 45
    {"姓46 名46", "名46"},  // 46
    {"姓47 名47", "名47"},  // 47
    {"姓48 名48", "名48"},  // 48
    {"姓49 名49", "名49"},  // 49
    {"姓50 名50", "名50"},  // 50
    {"姓51 名51", "名51"},  // 51
    {" ", " "},  // 52
    {" ", " "},  // 53
    {" ", " "},  // 54
    {"姓55 名55", "名55"},  // 55
    {" ", " "},  // 56
};

}  // namespace

// Returns the row's full name, or an empty string literal when the number falls outside
// kFirstCharacter..kLastCharacter, so callers get a non-null pointer either way. Example:
// character 3 reads row 2.
const char* GetCharacterFullName(int character)
{
    // Both ends are checked before the index is formed, so a number outside that range never
    // reaches the array.
    if (character < kFirstCharacter || character > kLastCharacter)
        return "";
    return kCharacterNames[character - 1].fullName;
}

// Uses the same bounds check and the same row as GetCharacterFullName, but returns the short form.
const char* GetCharacterShortName(int character)
{
    if (character < kFirstCharacter || character > kLastCharacter)
        return "";
    return kCharacterNames[character - 1].shortName;
}
