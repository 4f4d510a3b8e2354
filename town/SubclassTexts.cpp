// The descriptions of the 23 subclasses shown under their choices, up to four lines each.
// Placeholder texts until the writing is done; 120..122 say they are held by one at a time.
#include "town/TrainingHouse.h"

namespace training {

namespace {

constexpr int kDescriptionLines = 4;

constexpr const char* kSubclassDescriptions[23][kDescriptionLines] = {
    {"クラス100の説明（仮）。", "", "", ""},
    {"クラス101の説明（仮）。", "", "", ""},
    {"クラス102の説明（仮）。", "", "", ""},
    {"クラス103の説明（仮）。", "", "", ""},
    {"クラス104の説明（仮）。", "", "", ""},
    {"クラス105の説明（仮）。", "", "", ""},
    {"クラス106の説明（仮）。", "", "", ""},
    {"クラス107の説明（仮）。", "", "", ""},
    {"クラス108の説明（仮）。", "", "", ""},
    {"クラス109の説明（仮）。", "", "", ""},
    {"クラス110の説明（仮）。", "", "", ""},
    {"クラス111の説明（仮）。", "", "", ""},
    {"クラス112の説明（仮）。", "", "", ""},
    {"クラス113の説明（仮）。", "", "", ""},
    {"クラス114の説明（仮）。", "", "", ""},
    {"クラス115の説明（仮）。", "", "", ""},
    {"クラス116の説明（仮）。", "", "", ""},
    {"クラス117の説明（仮）。", "", "", ""},
    {"クラス118の説明（仮）。", "", "", ""},
    {"クラス119の説明（仮）。", "", "", ""},
    {"クラス120の説明（仮）。", "同時に一人のキャラしか習得できないサブクラス。", "", ""},
    {"クラス121の説明（仮）。", "同時に一人のキャラしか習得できないサブクラス。", "", ""},
    {"クラス122の説明（仮）。", "同時に一人のキャラしか習得できないサブクラス。", "", ""},
};

}  // namespace

const char* SubclassDescriptionLine(int code, int line)
{
    if (code < 100 || code > 122 || line < 0 || line >= kDescriptionLines) return "";
    return kSubclassDescriptions[code - 100][line];
}

}  // namespace training
