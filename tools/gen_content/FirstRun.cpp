#include "FirstRun.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// bgmVolume, seVolume, screenEffect, blurStrength, glowStrength, textSpeed, labyrinthEffect
// (the system object's start values, ambience shown), then the three clear markers unset and
// the reserved bytes. 106 bytes, as a settings write leaves the file.
constexpr uint8_t kDefaultSettings[10] = {32, 16, 1, 80, 10, 1, 0, 0, 0, 0};
constexpr int kSettingsSize = 106;
// Used flag 0 and every summary field 0: an empty slot.
constexpr int kSlotHeaderSize = 21;
constexpr int kSlots = 5;

bool WriteIfMissing(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error)
{
    std::error_code ec;
    if (fs::exists(path, ec)) return true;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool WriteFirstRunFiles(const std::string& outDir, std::string& error)
{
    const fs::path root(outDir);
    std::error_code ec;
    for (int slot = 1; slot <= kSlots; ++slot) fs::create_directories(root / "save" / ("save" + std::to_string(slot)), ec);
    fs::create_directories(root / "data", ec);
    if (ec) {
        error = "cannot make the save and data folders in " + outDir + ": " + ec.message();
        return false;
    }
    std::vector<uint8_t> settings(kSettingsSize, 0);
    std::copy(std::begin(kDefaultSettings), std::end(kDefaultSettings), settings.begin());
    if (!WriteIfMissing(root / "save" / "sys.ngd", settings, error)) return false;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const fs::path header = root / "save" / ("save" + std::to_string(slot)) / "SHD01.ngd";
        if (!WriteIfMissing(header, std::vector<uint8_t>(kSlotHeaderSize, 0), error)) return false;
    }
    return true;
}
