// The seven rows of the title's options screen: the setting each edits, its steps and texts.
#pragma once
#include "core/CGameSystem.h"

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

constexpr int kOptionRows = 7;

constexpr OptionRow kOptionRowTable[kOptionRows] = {
    {"ＢＧＭ音量", &CGameSystem::bgmVolume, OPTION_RANGE, 0, 255, "ＢＧＭの音量を調節します。", SHOWN_NUMBER, true},
    {"ＳＥ音量", &CGameSystem::seVolume, OPTION_RANGE, 0, 255, "効果音の音量を調節します。", SHOWN_NUMBER, true},
    {"画面効果", &CGameSystem::screenEffect, OPTION_TOGGLE, 0, 1,
     "画面にかけるぼかし、発光処理の有無を設定します。OFFにすると動作が軽くなります。", SHOWN_ON_AT_ONE, false},
    {"画面効果・ぼかしの強さ", &CGameSystem::blurStrength, OPTION_RANGE, 0, 150,
     "画面効果がONの際の、画面ぼかし処理の強さを調節します。", SHOWN_NUMBER, false},
    {"画面効果・発光の強さ", &CGameSystem::glowStrength, OPTION_RANGE, 0, 50,
     "画面効果がONの際の、画面発光処理の強さを調節します。", SHOWN_NUMBER, false},
    {"台詞表示スピード", &CGameSystem::textSpeed, OPTION_RANGE, 1, 5,
     "イベント時のセリフの表示スピードを調節します。", SHOWN_NUMBER, false},
    {"ダンジョンエフェクト", &CGameSystem::labyrinthEffect, OPTION_TOGGLE, 0, 1,
     "ダンジョン内での特殊描写の有無。OFFにするとダンジョン内での動作が軽くなります。", SHOWN_ON_AT_ZERO, false},
};
