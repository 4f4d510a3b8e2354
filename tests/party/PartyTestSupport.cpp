#include "tests/party/PartyTestSupport.h"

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

struct Generated {
    content_test::TempDir dir;
    bool made = false;
    Generated()
    {
        const char* source = std::getenv("DUSK_SOURCE_DIR");
        std::string manifest = std::string(source != nullptr ? source : ".") + "/tools/content";
        made = !dir.path().empty() &&
               content_test::RunProgram({content_test::GeneratorPath().string(), manifest, dir.path().string()}) == 0;
    }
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
