#include "events/EventTexts.h"

namespace {

constexpr const char* kEventTexts[EVENT_TEXT_COUNT] = {
    // The wind crossing before its story allows it.
    "足元の裂け目から、風が吹き上がっている。",
    "もう少し風が強ければ、",
    "向こう側まで運んでもらえそうだ。",
    // The locked chest.
    "宝箱には鍵がかかっている。",
    "今は開けることができないようだ。",
    "宝箱の鍵を１つ使って開けますか？",
};

}  // namespace

const char* GetEventText(int text)
{
    return text >= 0 && text < EVENT_TEXT_COUNT ? kEventTexts[text] : "";
}
