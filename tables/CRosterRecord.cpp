/*
 * Builds a roster record: the constructor zeroes the whole object, gives every field its start
 * value, and ends by calling SetIdentity. SetIdentity releases any portrait handles the record
 * holds and, for characters 1..56, copies both names and loads the small and smallest portraits.
 * The two folder helpers are consulted only when the replaceable CharaGraph picture returns -1
 * from LoadGraph.
 */
#include "tables/CRosterRecord.h"

#include <cstdio>
#include <cstring>

#include "Kit.h"

namespace {

// Top folders of a character's built-in small and smallest pictures.
const char* SmallFolder(int character)
{
    // Characters 49..55 take their small picture from img3, so character 50 falls back to
    // img3/Chara/Pc50_S.png; every other character uses img1.
    return (character >= 49 && character <= 55) ? "img3" : "img1";
}

// The smallest pictures test the 49..55 range first, then send characters 27, 30 and 31 to img2.
const char* SmallestFolder(int character)
{
    if (character >= 49 && character <= 55)
        return "img3";
    if (character == 27 || character == 30 || character == 31)
        return "img2";
    return "img1";
}

void CopyName(char* target, const char* text)
{
    // snprintf bounded by kNameSize cuts a longer text and always ends it with a terminator, and
    // the "%s" format keeps any % in a name from being read as a directive.
    std::snprintf(target, kNameSize, "%s", text);
}

}  // namespace

CRosterRecord::CRosterRecord(int number, CPartyRoster* owner)
{
    // Every field gets a value, also those the first recomputation rebuilds, so records that
    // stand for no character (0, 57..99) never hold garbage.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));

    this->owner = owner;
    this->number = number;
    portraitL = 0;
    portraitS = 0;
    portraitSS = 0;
    // Rates start at 100 so that the percent step of RecomputeStats leaves a stat unchanged until
    // something adds to its rate.
    level = 1;
    exp = 0;
    for (int i = 0; i < StatCount; i++) {
        stats[i] = 0;
        growth[i] = 0;
        rates[i] = 100;
        bonus[i] = 0;
    }
    for (int& raise : trainingRaises)
        raise = 0;
    for (int& raise : extraRaises)
        raise = 0;
    subclass = 0;
    skillPoints = 3;
    raisePoints = 0;
    for (SkillSlot& slot : skills) {
        slot.id = 0;
        slot.level = 0;
    }
    for (int k = 0; k < kFixedSlots; k++) {
        skillAccess[k] = 0;
        accessGrants[k] = 0;
    }
    for (int& points : bonusPoints)
        points = 0;
    skillPointItems = 0;
    battleCount = 0;
    for (int& item : equipment)
        item = 0;
    mpGrowthDivisor = 0;
    // SetIdentity runs last because it releases any nonzero portrait handle; here all three are
    // already 0, so nothing is released.
    SetIdentity(number);
}

void CRosterRecord::SetIdentity(int n)
{
    // The handles keep their numbers after the release; the kit never reuses one.
    if (portraitL != 0)
        DeleteGraph(portraitL, 0);
    if (portraitS != 0)
        DeleteGraph(portraitS, 0);
    if (portraitSS != 0)
        DeleteGraph(portraitSS, 0);
    // Numbers outside 1..56 stop right after the release and leave the names as they were.
    if (n < kFirstCharacter || n > kLastCharacter)
        return;

    CopyName(fullName, GetCharacterFullName(n));
    CopyName(shortName, GetCharacterShortName(n));

    char path[64];
    // %02d pads to two digits, so character 7 reads CharaGraph/07_S.png.
    std::snprintf(path, sizeof path, "CharaGraph/%02d_S.png", n);
    portraitS = LoadGraph(path, 0);
    std::snprintf(path, sizeof path, "CharaGraph/%02d_SS.png", n);
    portraitSS = LoadGraph(path, 0);
    // Only a picture that failed falls back: if 07_S loads but 07_SS returns -1, only the smallest
    // picture is taken from the built-in folder.
    if (portraitS == -1) {
        std::snprintf(path, sizeof path, "%s/Chara/Pc%02d_S.png", SmallFolder(n), n);
        portraitS = LoadGraph(path, 0);
    }
    if (portraitSS == -1) {
        std::snprintf(path, sizeof path, "%s/Chara/Pc%02d_SS.png", SmallestFolder(n), n);
        portraitSS = LoadGraph(path, 0);
    }
}
