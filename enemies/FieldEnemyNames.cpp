// Display names of the field enemies, also the name part of their picture files unless an
// enemy has a picture name of its own. Placeholder texts until the real names are written in;
// the pictures in tools/content/enemies.txt follow them.
#include "enemies/CFieldEnemy.h"

namespace {

// One entry per enemy number. The name is what the player sees, and the picture field only
// overrides the file name part.
struct FieldEnemyNameEntry {
    int number;
    const char* name;
    const char* picture = nullptr;  // nullptr: the picture is named after the display name
};

// 191 shares its picture with 105 while keeping a name of its own.
constexpr const char kName105[] = "敵105";

// Numbers are expected to be unique. A lookup scans from the top, so a repeated number would only
// ever find its first entry. Order does not matter for the lookup itself.
constexpr FieldEnemyNameEntry kFieldEnemyNames[] = {
    {101, "敵101"},
    {102, "敵102"},
    {103, "敵103"},
    {104, "敵104"},
    {105, kName105},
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
    {176, "敵176"},
    {180, "敵180"},
    {181, "敵181"},
    {182, "敵182"},
    {183, "敵183"},
    {184, "敵184"},
    {185, "敵185"},
    {190, "敵190"},
    {191, "敵191", kName105},
    {192, "敵192"},
    {193, "敵193"},
    {194, "敵194"},
    {195, "敵195"},
    {200, "敵200"},
    {201, "敵201"},
    {202, "敵202"},
    {203, "敵203"},
    {204, "敵204"},
    {205, "敵205"},
    {206, "敵206"},
    {207, "敵207"},
    {208, "敵208"},
    {210, "敵210"},
    {211, "敵211"},
    {212, "敵212"},
    {213, "敵213"},
    {214, "敵214"},
    {220, "敵220"},
    {221, "敵221"},
    {222, "敵222"},
    {223, "敵223"},
    {230, "敵230"},
    {231, "敵231"},
    {232, "敵232"},
    {233, "敵233"},
    {234, "敵234"},
    {235, "敵235"},
    {236, "敵236"},
    {237, "敵237"},
    {240, "敵240"},
    {241, "敵241"},
    {242, "敵242"},
    {243, "敵243"},
    {244, "敵244"},
    {245, "敵245"},
    {250, "敵250"},
    {251, "敵251"},
    {252, "敵252"},
    {253, "敵253"},
    {254, "敵254"},
    {260, "敵260"},
    {261, "敵261"},
    {262, "敵262"},
    {263, "敵263"},
    {264, "敵264", "敵264図"},
    {265, "敵265"},
    {266, "敵266"},
    {267, "敵267"},
    {268, "敵268", "敵268図"},
    {269, "敵269", "敵269図"},
    {270, "敵270"},
    {271, "敵271"},
    {272, "敵272"},
    {273, "敵273"},
    {274, "敵274"},
    {280, "敵280"},
    {281, "敵281"},
    {282, "敵282"},
    {290, "敵290"},
    {291, "敵291"},
    {292, "敵292"},
    {293, "敵293"},
    {294, "敵294"},
    {295, "敵295"},
    {296, "敵296"},
    {297, "敵297"},
    {298, "敵298"},
    {299, "敵299"},
    {300, "敵300"},
    {301, "敵301"},
    {302, "敵302"},
    {303, "敵303"},
    {304, "敵304"},
    {305, "敵305"},
    {306, "敵306"},
    {310, "敵310"},
    {311, "敵311"},
    {312, "敵312"},
    {313, "敵313"},
    {314, "敵314"},
    {315, "敵315"},
    {316, "敵316"},
};

// Linear scan of the whole table. It returns nullptr when the number is absent, and callers turn
// that into an empty string.
const FieldEnemyNameEntry* FindFieldEnemy(int number)
{
    for (const FieldEnemyNameEntry& e : kFieldEnemyNames) {
        if (e.number == number) return &e;
    }
    return nullptr;
}

}  // namespace

const char* FieldEnemyName(int number)
{
    const FieldEnemyNameEntry* e = FindFieldEnemy(number);
    // An unknown number gives an empty string rather than nullptr, so the result can go straight
    // into formatting or SetName.
    return e ? e->name : "";
}

const char* FieldEnemyPictureName(int number)
{
    const FieldEnemyNameEntry* e = FindFieldEnemy(number);
    // With an unknown number the picture path becomes the prefix followed by ".png".
    if (!e) return "";
    // Entry 191 points at the same array as 105's name, so both resolve to one picture file. 264,
    // 268 and 269 use picture names that differ from their display names.
    return e->picture ? e->picture : e->name;
}
