#include "events/EventTexts.h"

namespace {

constexpr const char* kEventTexts[EVENT_TEXT_COUNT] = {
    // The wind crossing before its story allows it.
    "足元の裂け目から、風が吹き上がっている。",
    "もう少し風が強ければ、",
    "向こう側まで運んでもらえそうだ。",
};

}  // namespace

const char* GetEventText(int text)
{
    return text >= 0 && text < EVENT_TEXT_COUNT ? kEventTexts[text] : "";
}
