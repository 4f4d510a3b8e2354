// Display names of the field enemies, also the name part of their picture files. Placeholder
// texts until the real names are written in; the pictures in tools/content/enemies.txt follow them.
#include "enemies/CFieldEnemy.h"

namespace {

struct FieldEnemyNameEntry {
    int number;
    const char* name;
};

constexpr FieldEnemyNameEntry kFieldEnemyNames[] = {
    {101, "敵101"},
    {102, "敵102"},
    {103, "敵103"},
    {104, "敵104"},
    {105, "敵105"},
    {106, "敵106"},
    {107, "敵107"},
    {108, "敵108"},
    {109, "敵109"},
    {110, "敵110"},
    {111, "敵111"},
    {112, "敵112"},
    {113, "敵113"},
    {114, "敵114"},
    {115, "敵115"},
    {140, "敵140"},
    {141, "敵141"},
    {142, "敵142"},
    {143, "敵143"},
    {144, "敵144"},
    {145, "敵145"},
    {150, "敵150"},
    {151, "敵151"},
    {152, "敵152"},
    {153, "敵153"},
    {160, "敵160"},
    {161, "敵161"},
    {162, "敵162"},
    {163, "敵163"},
    {164, "敵164"},
    {170, "敵170"},
    {171, "敵171"},
    {172, "敵172"},
    {173, "敵173"},
    {174, "敵174"},
    {175, "敵175"},
};

}  // namespace

const char* FieldEnemyName(int number)
{
    for (const FieldEnemyNameEntry& e : kFieldEnemyNames) {
        if (e.number == number) return e.name;
    }
    return "";
}
