#include "tests/party/PartyTestSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "Kit.h"
#include "tests/tools/ContentTestHelpers.h"

namespace partytest {

World::World(bool standIns)
{
    KitTest_Reset();
    system = std::make_unique<CGameSystem>();
    title = std::make_unique<CTitleScene>();
    town = std::make_unique<CTown>();
    camp = std::make_unique<CCampMenu>();
    roster = std::make_unique<CPartyRoster>();
    catalogue = std::make_unique<CSkillCatalogue>();
    items = std::make_unique<CItemDatabase>();
    labyrinth = std::make_unique<CLabyrinth>();
    events = std::make_unique<CEventManager>();

    system->title = title.get();
    system->town = town.get();
    system->campMenu = camp.get();
    system->roster = roster.get();
    system->catalogue = catalogue.get();
    system->items = items.get();
    system->labyrinth = labyrinth.get();
    system->events = events.get();
    title->system = system.get();
    town->system = system.get();
    town->campMenu = camp.get();
    town->roster = roster.get();
    town->labyrinth = labyrinth.get();
    town->events = events.get();
    camp->system = system.get();
    camp->town = town.get();
    camp->roster = roster.get();
    camp->labyrinth = labyrinth.get();
    roster->system = system.get();
    roster->town = town.get();
    roster->campMenu = camp.get();
    roster->catalogue = catalogue.get();
    roster->items = items.get();
    catalogue->owner = roster.get();
    items->owner = roster.get();
    labyrinth->system = system.get();
    labyrinth->roster = roster.get();
    labyrinth->town = town.get();
    labyrinth->campMenu = camp.get();
    events->system = system.get();
    events->town = town.get();
    events->roster = roster.get();
    events->labyrinth = labyrinth.get();

    ItemStock::Clear();
    if (!standIns) {
        system->font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        system->font32 = CreateFontToHandle("メイリオ", 32, 7, 3, -1, -1, 0, -1);
        return;
    }
    for (int d = 0; d < 15; ++d) {
        system->numberSS[d] = kDigitsSS + d;
        system->numberS[d] = kDigitsS + d;
        system->numberL[d] = kDigitsL + d;
        system->numberM[d] = kDigitsM + d;
    }
    for (int k = 0; k < 9; ++k) {
        system->choiceBarS[k] = kBarS + k;
        system->choiceBarM[k] = kBarM + k;
        system->choiceBarL[k] = kBarL + k;
    }
    system->triangle = kTriangle;
    system->seSelect = kSeSelect;
    system->seDecide = kSeDecide;
    system->seCancel = kSeCancel;
    system->seError = kSeError;
    system->font16 = kFont16;
    system->font32 = kFont32;
    for (int w = PIC_CHARA_BASE0; w <= PIC_MINI_DOWN; ++w) roster->words[w] = PartyHandle(w);
}

World::~World()
{
    KitTest_SetRecording(false);
    events.reset();
    labyrinth.reset();
    items.reset();
    catalogue.reset();
    roster.reset();
    camp.reset();
    town.reset();
    title.reset();
    system.reset();
    ItemStock::Clear();
    KitTest_Reset();
}

void World::Recruit(int c, int level)
{
    roster->words[Word::recruitedFlags + c] = 1;
    CRosterRecord& r = Record(c);
    r.level = level;
    r.RecomputeStats(1);
}

void World::Frame(int bits)
{
    KitTest_SetJoypad(bits);
    system->UpdateTimers();
    system->UpdateInput();
    camp->Update();
}

std::vector<std::string> World::Press(int bits)
{
    return Sounds(Recorded([&] {
        Frame(bits);
        Frame(0);
    }));
}

void World::OpenCamp(int origin)
{
    system->sceneState = SCENE_CAMP_MENU;
    system->sceneTimer = 0;
    camp->origin = origin;
    for (int frame = 1; frame <= 20; ++frame) Frame(0);
}

std::string Call(const char* name, const std::vector<long long>& args)
{
    std::string s = std::string(name) + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) s += ", ";
        s += std::to_string(args[i]);
    }
    return s + ")";
}

std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& names)
{
    std::vector<std::string> out;
    for (const std::string& line : log) {
        for (const std::string& name : names) {
            if (line.rfind(name + "(", 0) == 0) {
                out.push_back(line);
                break;
            }
        }
    }
    return out;
}

std::vector<long long> ArgsOf(const std::string& line)
{
    std::vector<long long> args;
    size_t open = line.find('(');
    if (open == std::string::npos) return args;
    std::string rest = line.substr(open + 1);
    static const std::regex number(R"(-?\d+(\.\d+)?)");
    for (std::sregex_iterator it(rest.begin(), rest.end(), number), end; it != end; ++it)
        args.push_back(std::atoll(it->str().c_str()));
    return args;
}

std::vector<std::string> DrawsOf(const std::vector<std::string>& log, int first, int last)
{
    std::vector<std::string> out;
    for (const std::string& line : Only(log, {"DrawGraph"})) {
        std::vector<long long> a = ArgsOf(line);
        if (a.size() == 4 && a[2] >= first && a[2] <= last) out.push_back(line);
    }
    return out;
}

bool Contains(const std::vector<std::string>& log, const std::string& line)
{
    return IndexOf(log, line) >= 0;
}

int IndexOf(const std::vector<std::string>& log, const std::string& line, int from)
{
    for (int i = from < 0 ? 0 : from; i < static_cast<int>(log.size()); ++i)
        if (log[i] == line) return i;
    return -1;
}

std::vector<std::string> Sounds(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& line : Only(log, {"PlaySoundMem"})) {
        switch (ArgsOf(line).at(0)) {
        case kSeSelect: out.push_back("select"); break;
        case kSeDecide: out.push_back("decide"); break;
        case kSeCancel: out.push_back("cancel"); break;
        case kSeError: out.push_back("error"); break;
        default: out.push_back(line); break;
        }
    }
    return out;
}

std::vector<std::string> Texts(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& line : Only(log, {"DrawFormatStringToHandle"})) {
        size_t open = line.find('"');
        size_t close = line.rfind('"');
        if (open != std::string::npos && close > open) out.push_back(line.substr(open + 1, close - open - 1));
    }
    return out;
}

namespace {

// The source folder: $DUSK_SOURCE_DIR, else the nearest folder above the working folder that
// holds the manifest (tests run in build/<dir>/testrun).
std::string SourceDir()
{
    const char* source = std::getenv("DUSK_SOURCE_DIR");
    if (source != nullptr && *source != '\0') return source;
    std::filesystem::path dir = std::filesystem::current_path();
    for (int up = 0; up < 6; ++up) {
        if (std::filesystem::is_directory(dir / "tools" / "content")) return dir.string();
        dir = dir.parent_path();
    }
    return ".";
}

// A cheap fingerprint of what the generator would make: the manifest's bytes and the generator
// binary's size and time. FNV-1a is plenty to tell one build's content from the next.
std::string ContentKey(const std::string& manifest)
{
    namespace fs = std::filesystem;
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(manifest, ec)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string name = f.filename().string();
        mix(name.data(), name.size());
        const std::vector<uint8_t> bytes = content_test::ReadBytes(f);
        mix(bytes.data(), bytes.size());
    }
    const fs::path generator = content_test::GeneratorPath();
    const uintmax_t size = fs::file_size(generator, ec);
    const auto stamp = fs::last_write_time(generator, ec).time_since_epoch().count();
    mix(&size, sizeof size);
    mix(&stamp, sizeof stamp);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A process's own copy of the cached content: pictures and sounds, which nothing writes, are hard
// links to the cache; every other file (saves, settings, floor files and automaps) is copied, so
// that what the game writes in place stays in this process and never reaches the cache, nor the
// tests running beside it.
bool CopyForOneProcess(const std::filesystem::path& made, const std::filesystem::path& into)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(made, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path to = into / fs::relative(it->path(), made, ec);
        if (ec) return false;
        if (it->is_directory(ec)) {
            fs::create_directories(to, ec);
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext == ".png" || ext == ".wav" || ext == ".ogg") {
            fs::create_hard_link(it->path(), to, ec);
        } else {
            fs::copy_file(it->path(), to, fs::copy_options::overwrite_existing, ec);
        }
        if (ec) return false;
    }
    return !ec;
}

// Generating the content takes the better part of a minute under the sanitizers, and CTest runs
// every test in a process of its own: so the content is made once per build into a cache beside
// the generator (under a lock, for the tests running in parallel), and each process works in
// its own copy of it, where whatever the game writes stays its own.
bool MakeCachedContent(const std::string& manifest, const std::filesystem::path& into)
{
    namespace fs = std::filesystem;
    const fs::path root = content_test::GeneratorPath().parent_path() / "content-cache";
    std::error_code ec;
    fs::create_directories(root, ec);
    const std::string key = ContentKey(manifest);
    const fs::path made = root / key;
    const int lock = open((root / ".lock").c_str(), O_CREAT | O_RDWR, 0644);
    if (lock < 0) return false;
    flock(lock, LOCK_EX);
    bool ready = fs::exists(made / ".complete", ec);
    if (!ready) {
        for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
            if (e.is_directory()) fs::remove_all(e.path(), ec);  // an older build's content
        }
        const fs::path part = root / (key + ".part");
        ready = content_test::RunProgram({content_test::GeneratorPath().string(), manifest, part.string()}) == 0;
        if (ready) {
            content_test::WriteText(part / ".complete", "");
            fs::rename(part, made, ec);
            ready = !ec;
        }
    }
    if (ready) ready = CopyForOneProcess(made, into);
    flock(lock, LOCK_UN);
    close(lock);
    return ready;
}

struct Generated {
    content_test::TempDir dir;
    bool made = false;
    Generated() { made = !dir.path().empty() && MakeCachedContent(SourceDir() + "/tools/content", dir.path()); }
};

}  // namespace

std::string GeneratedContent()
{
    static Generated generated;
    return generated.made ? generated.dir.path().string() : std::string();
}

std::string ScreenshotDir()
{
    static const std::string dir = [] {
        const char* env = std::getenv("DUSK_SCREENSHOT_DIR");
        std::filesystem::path path = env != nullptr ? std::filesystem::path(env)
                                                    : std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

}  // namespace partytest
