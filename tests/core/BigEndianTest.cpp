// The one integer encoding of the .ngd files.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "KitTest.h"
#include "core/CGameSystem.h"

namespace {

using IntBytes = std::vector<int>;

// The kit is reset both before and after each test so no kit state leaks between tests.
class BigEndian : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        system = std::make_unique<CGameSystem>();
    }
    void TearDown() override
    {
        system.reset();
        KitTest_Reset();
    }

    // Writes through a temporary file and reads every byte back; fgetc gives each byte as 0..255,
    // so the list holds no negatives.
    IntBytes Write(int64_t value, int width)
    {
        FILE* f = tmpfile();
        system->WriteBigEndian(value, width, f);
        rewind(f);
        IntBytes bytes;
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back(c);
        fclose(f);
        return bytes;
    }

    // Reads one field from a file holding the bytes; also answers how many bytes it took.
    int64_t Read(const IntBytes& bytes, int width, long* consumed = nullptr)
    {
        FILE* f = tmpfile();
        for (int b : bytes) fputc(b, f);
        rewind(f);
        int64_t value = system->ReadBigEndian(width, f);
        // ftell after the read tells how many bytes the read consumed.
        if (consumed != nullptr) *consumed = ftell(f);
        fclose(f);
        return value;
    }

    std::unique_ptr<CGameSystem> system;
};

TEST_F(BigEndian, Writing)
{
    struct Case {
        int64_t value;
        int width;
        IntBytes bytes;
    };
    // A width narrower than the value keeps only the low bytes: 300 in one byte gives 300 - 256 =
    // 44, and 70000 = 0x11170 in two gives 0x11 0x70; width 9 writes 8 bytes, and widths 0 and -3
    // write nothing.
    const Case cases[] = {
        {25, 1, {0x19}},
        {100, 8, {0, 0, 0, 0, 0, 0, 0, 100}},
        {(int64_t(1) << 40) + 5, 8, {0, 0, 1, 0, 0, 0, 0, 5}},
        {70000, 2, {0x11, 0x70}},
        {300, 1, {44}},
        {-1, 4, {0, 0, 0, 0xFF}},
        {-300, 2, {0xFF, 0xD4}},
        {-257, 2, {0xFF, 0xFF}},
        {-5, 1, {0xFB}},
        {0x0102030405060708, 9, {1, 2, 3, 4, 5, 6, 7, 8}},
        {12345, 0, {}},
        {12345, -3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Write(c.value, c.width), c.bytes) << c.value << " in " << c.width;
}

TEST_F(BigEndian, Reading)
{
    struct Case {
        IntBytes bytes;
        int width;
        int64_t value;
        long consumed;
    };
    // Bytes read as an unsigned value: 0xFF 0xD4 gives 65492; width 9 stops after 8 bytes, and
    // width 0 reads none and gives 0.
    const Case cases[] = {
        {{0x19}, 1, 25, 1},
        {{0, 0, 1, 0, 0, 0, 0, 5}, 8, (int64_t(1) << 40) + 5, 8},
        {{0, 0, 0, 0xFF}, 4, 255, 4},
        {{0xFF, 0xD4}, 2, 65492, 2},
        {{0x11, 0x70}, 2, 4464, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 0x0102030405060708, 8},
        {{7, 7}, 0, 0, 0},
        {{0x12}, 2, 0x12 * 256 - 1, 1},  // the end of the file reads as -1
        {{}, 1, -1, 0},
    };
    for (const Case& c : cases) {
        long consumed = -1;
        EXPECT_EQ(Read(c.bytes, c.width, &consumed), c.value) << "width " << c.width;
        EXPECT_EQ(consumed, c.consumed) << "width " << c.width;
    }
}

}  // namespace
