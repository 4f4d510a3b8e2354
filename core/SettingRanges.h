// The seven settings of the settings file, in file order, which is also the order of the rows
// of both options screens: where each is kept, the range the options screens keep it in, and
// the value the game starts with.
#pragma once
#include "core/CGameSystem.h"

struct SettingRange {
    int CGameSystem::*setting;
    int low;
    int high;
    int initial;
};

constexpr int kSettings = 7;

constexpr SettingRange kSettingRanges[kSettings] = {
    {&CGameSystem::bgmVolume, 0, 255, 32},
    {&CGameSystem::seVolume, 0, 255, 16},
    {&CGameSystem::screenEffect, 0, 1, 1},
    {&CGameSystem::blurStrength, 0, 150, 80},
    {&CGameSystem::glowStrength, 0, 50, 10},
    {&CGameSystem::textSpeed, 1, 5, 1},
    {&CGameSystem::labyrinthEffect, 0, 1, 0},  // 0 = the labyrinth's ambience shown
};
