// Common set-up of the platform tests: every case starts from a fresh kit.
#pragma once
#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>
#include <string>

#include "Kit.h"
#include "KitTest.h"

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override { KitTest_Reset(); }
    void TearDown() override { KitTest_Reset(); }

    // The back screen's colour at (x, y), 0x00RRGGBB.
    static uint32_t Screen(int x, int y) { return KitTest_GetPixel(DX_SCREEN_BACK, x, y); }

    static void FillScreen(uint32_t rgb)
    {
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        DrawBox(0, 0, 800, 600, rgb, 1);
    }

    // Monotonic milliseconds (<chrono> cannot be compiled with the Shift-JIS execution charset).
    static double NowMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
    }

    // A fresh temporary folder for files a test writes.
    static std::string TempDir()
    {
        std::string tmpl = ::testing::TempDir() + "dusk_platform_XXXXXX";
        char* made = ::mkdtemp(tmpl.data());
        return made != nullptr ? std::string(made) : std::string();
    }
};
