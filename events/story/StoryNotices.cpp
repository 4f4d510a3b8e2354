// Notice pages, Yes/No questions and fixed item notices of the story events, by event and
// phase. Placeholders until the story's own wording replaces them.
#include "events/script/ScriptTexts.h"

extern const ScriptText kStoryPages[];
extern const int kStoryPageCount;
extern const ScriptText kStoryPrompts[];
extern const int kStoryPromptCount;
extern const ScriptText kStoryItemNotices[];
extern const int kStoryItemNoticeCount;

// A zero row keeps each table non-empty while its kind has no texts yet.
const ScriptText kStoryPages[] = {
    {0, 0, ""},
    // The endless corridor's first notice (65) and the rest floor's (66).
    {65, 10, "ここは無限回廊。終わりの無い、特殊な迷宮だ。@足を踏み入れる度に、その姿を変えるという。"},
    {65, 20, "回廊に入ると、一行には「七星の護り」が与えられる。@護りは一歩進む毎に一つずつ減っていき、@全て無くなると、一行は街へと送り返されてしまう。@回廊の中では、護りの残りに気を付けよう。"},
    {65, 30, "護りは、通常の戦闘に勝利すると少しずつ増える。@また、稀に回廊の中で手に入る事もある。@護りが尽きる前に、次の階層へと続く穴を見つけ出そう。@それが、この回廊を進む唯一の道だ。"},
    {66, 10, "ここは回廊の準備階層。@階層の穴に飛び込んだ後、次の階層へ進む前に@辿り着く場所だ。"},
    {66, 20, "到着すると、残った七星の護りは@「七星の残滓」として蓄えられる。@残滓はここで、アイテムや@以降の階層で役立つ効果と交換できる。"},
    {66, 30, "ただし、回廊を出てしまうと、@蓄えた残滓は全て失われてしまう。@準備を整えたら、@次の階層へと進もう。"},
    // Event 130: the lesson after the first battle
    {130, 70, "（イベント130・1ページ目の1行）@（2行）@（3行）"},
    {130, 80, "（イベント130・2ページ目の1行）@（2行）@（3行）@（4行）"},
    {130, 90, "（イベント130・3ページ目の1行）@（2行）@（3行）"},
    {130, 100, "（イベント130・4ページ目の1行）@（2行）"},
    // Event 133: the challenge level of a boss
    {133, 180, "（イベント133・1ページ目の1行）@（2行）@（3行）@（4行）"},
    {133, 190, "（イベント133・2ページ目の1行）@（2行）@（3行）@（4行）"},
};
const int kStoryPageCount = sizeof kStoryPages / sizeof kStoryPages[0];

const ScriptText kStoryPrompts[] = {
    {0, 0, ""},
    // Event 513: which side the party takes.
    {513, 340, "（イベント513・どちらの味方をするかの問い）"},
};
const int kStoryPromptCount = sizeof kStoryPrompts / sizeof kStoryPrompts[0];

const ScriptText kStoryItemNotices[] = {
    // "%s" takes the row's item: here item 820, handed over to Pc19.
    {116, 140, "特殊アイテム「%s」をPc19に手渡した。"},
    {120, 160, "特殊アイテム818を手に入れた！"},
    {316, 240, "特殊アイテム826をPc15に手渡した。"},
    {317, 160, "特殊アイテム824を手に入れた！"},
    {511, 200, "特殊アイテム839を貰った！"},
    {516, 210, "特殊アイテム841を手に入れた！"},
    {610, 310, "特殊アイテム840を手に入れた！"},
    {614, 80, "特殊アイテム842を手に入れた！"},
    {615, 130, "特殊アイテム843を手に入れた！"},
};
const int kStoryItemNoticeCount = sizeof kStoryItemNotices / sizeof kStoryItemNotices[0];

// The captions of the own views that do not show the floor's own name, keyed phase 0.
extern const ScriptText kStoryCaptions[];
extern const int kStoryCaptionCount;
const ScriptText kStoryCaptions[] = {
    {210, 0, "（イベント210の階層名）"},
};
const int kStoryCaptionCount = sizeof kStoryCaptions / sizeof kStoryCaptions[0];
