// The seven rows of the title's options screen: the setting each edits, its steps and texts.
#pragma once
#include "core/CGameSystem.h"
#include "core/SettingRanges.h"

enum OptionStep : int {
    OPTION_RANGE = 0,   // + 1 / - 1 inside [low, high]
    OPTION_TOGGLE = 1,  // 0 becomes 1, anything else 0
};

enum OptionShown : int {
    SHOWN_NUMBER = 0,
    SHOWN_ON_AT_ONE = 1,   // "ON" at 1, "OFF" at 0
    SHOWN_ON_AT_ZERO = 2,  // "ON" at 0, "OFF" at 1
};

struct OptionRow {
    const char* label;
    int CGameSystem::*setting;
    OptionStep step;
    int low;
    int high;
    const char* help;
    OptionShown shown;
    bool arrowsFollowLimits;  // the volume rows hide the arrow of a limit they stand at
};

constexpr int kOptionRows = kSettings;

// Row k edits setting k of the settings file, in its range.
constexpr OptionRow OptionRowOf(int k, const char* label, OptionStep step, const char* help, OptionShown shown,
                                bool arrowsFollowLimits)
{
    const SettingRange& range = kSettingRanges[k];
    return {label, range.setting, step, range.low, range.high, help, shown, arrowsFollowLimits};
}

constexpr OptionRow kOptionRowTable[kOptionRows] = {
    OptionRowOf(0, "ＢＧＭ音量", OPTION_RANGE, "ＢＧＭの音量を調節します。", SHOWN_NUMBER, true),
    OptionRowOf(1, "ＳＥ音量", OPTION_RANGE, "効果音の音量を調節します。", SHOWN_NUMBER, true),
    OptionRowOf(2, "画面効果", OPTION_TOGGLE,
                "画面にかけるぼかし、発光処理の有無を設定します。OFFにすると動作が軽くなります。", SHOWN_ON_AT_ONE,
                false),
    OptionRowOf(3, "画面効果・ぼかしの強さ", OPTION_RANGE, "画面効果がONの際の、画面ぼかし処理の強さを調節します。",
                SHOWN_NUMBER, false),
    OptionRowOf(4, "画面効果・発光の強さ", OPTION_RANGE, "画面効果がONの際の、画面発光処理の強さを調節します。",
                SHOWN_NUMBER, false),
    OptionRowOf(5, "台詞表示スピード", OPTION_RANGE, "イベント時のセリフの表示スピードを調節します。", SHOWN_NUMBER,
                false),
    OptionRowOf(6, "ダンジョンエフェクト", OPTION_TOGGLE,
                "ダンジョン内での特殊描写の有無。OFFにするとダンジョン内での動作が軽くなります。", SHOWN_ON_AT_ZERO,
                false),
};
