// Helpers of the tests of floors 13 to 18: the full-screen boxes a call drew, by blend mode, and
// the text rows of its notices.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "tests/events/script/ScriptDriver.h"

namespace latefloors {

// The strengths of the full-screen boxes drawn under blend mode `mode` (1 alpha, 2 additive), in
// order, with the colour each was drawn in.
struct Box {
    int strength;
    unsigned colour;
    bool operator==(const Box&) const = default;
};
inline std::vector<Box> Boxes(const std::vector<std::string>& log, int mode)
{
    std::vector<Box> boxes;
    for (size_t i = 0; i < log.size(); ++i) {
        int m = 0;
        int value = 0;
        if (sscanf(log[i].c_str(), "SetDrawBlendMode(%d, %d)", &m, &value) != 2 || m != mode) continue;
        for (size_t j = i + 1; j < log.size() && j <= i + 3; ++j) {
            unsigned colour = 0;
            if (sscanf(log[j].c_str(), "DrawBox(0, 0, 800, 600, %u, 1)", &colour) == 1) {
                boxes.push_back({value, colour});
                break;
            }
            if (log[j].rfind("SetDrawBlendMode", 0) == 0) break;
        }
    }
    return boxes;
}
inline std::vector<int> Strengths(const std::vector<Box>& boxes)
{
    std::vector<int> out;
    for (const Box& b : boxes) out.push_back(b.strength);
    return out;
}

// The strings drawn at x 128 (the notice panel's rows), in order.
inline std::vector<std::string> NoticeTexts(const std::vector<std::string>& log)
{
    std::vector<std::string> rows;
    for (const std::string& line : scripttest::Only(log, "DrawFormatStringToHandle")) {
        if (line.rfind("DrawFormatStringToHandle(128, ", 0) != 0) continue;
        const size_t quote = line.find('"');
        rows.push_back(line.substr(quote + 1, line.rfind('"') - quote - 1));
    }
    return rows;
}

}  // namespace latefloors
