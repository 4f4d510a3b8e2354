// The story classes by number with their scripts: one row per class, in number order.
#include "events/script/ScriptRunner.h"
#include "events/story/0100/Story0100.h"
#include "events/town/TownEvents.h"

namespace {

struct ScriptEntry {
    int number;
    const EventScript* script;
};

const ScriptEntry kScripts[] = {
    {65, &CEvent65::Script},
    {66, &CEvent66::Script},
    {100, &CEvent100::Script},
    {110, &CEvent110::Script},
    {111, &CEvent111::Script},
    {112, &CEvent112::Script},
    {113, &CEvent113::Script},
    {114, &CEvent114::Script},
    {115, &CEvent115::Script},
    {116, &CEvent116::Script},
    {117, &CEvent117::Script},
    {118, &CEvent118::Script},
};

}  // namespace

const EventScript* FindEventScript(int number)
{
    for (const ScriptEntry& entry : kScripts) {
        if (entry.number == number) return entry.script;
    }
    return nullptr;
}

int EventScriptCount()
{
    return static_cast<int>(std::size(kScripts));
}

int EventScriptNumber(int index)
{
    return index >= 0 && index < EventScriptCount() ? kScripts[index].number : 0;
}
