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
    // The hard-mode notice of the prologue (30).
    {30, 1000, "このゲームは、ハードモードで始める事ができます。@ハードモードでは、能力値の上昇がレベル×１．２までに制限されます。@また、推奨レベルがパーティの最高レベルより低いボスとは、@戦う事ができなくなります。"},
    // Where a character stands in the formation (46).
    {46, 130, "戦闘中、敵の攻撃の標的になる確率は、@隊列の並び順によって大きく変わる。"},
    {46, 140, "敵は主に、隊列の左側にいるキャラを狙ってくる。@特に物理攻撃を行う敵ほど、その傾向が強い。"},
    {46, 150, "そのため、ＨＰ・防御・精神の高いキャラは左側に、@打たれ弱いキャラは右側に置くと、@弱いキャラが集中して狙われるのを防げる。"},
    {46, 160, "パーティに合わせて、@隊列の並びを工夫してみよう。"},
    // The key that calls battles (48).
    {48, 170, "迷宮の中でキーボードのＭキーを押すと、@敵と遭遇する確率がすぐに２００％まで上がる。@戦いたい時には、歩き回る手間が省ける。"},
    {48, 180, "レベル上げなど、@戦闘を重ねたい時に@活用してみよう。"},
    // The subclasses (49).
    {49, 160, "サブクラスシステムが解放された！@修練所では「特殊アイテム802」を消費して、@どのキャラでもサブクラスを習得できる。"},
    {49, 170, "サブクラスを習得すると、@覚えられるスキルが増え、@全ての能力値が少しだけ上昇する。@キャラに合ったサブクラスを選ぶと、より力を引き出せる。"},
    {49, 180, "キャラをリセットすると、サブクラスも忘れ、@消費したアイテムが戻ってくる。@そのサブクラスを別のキャラに回したり、@選び直したりする事ができる。"},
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
    // Event 933: the seal released on floor 21 (two rows on the notice strip)
    {933, 130, "（イベント933・封印の知らせの1行）@（2行）"},
    // Floor 19's white orb (1910) and the results of the two boss rushes (2020, 2021).
    {1910, 30, "第19階層の魔法の宝珠の状態がリセットされた。"},
    {2020, 220, "ボスラッシュを制覇した事で、樹に変化が起きた。@ラッシュのボス達が、再び樹の中に現れるようになった。"},
    {2021, 230, "ボスラッシュを制覇した事で、樹に変化が起きた。@樹の中のいくつかの封印が解かれ、通れるようになった。"},
    // The endless corridor opened at the great hole (4725): the second row of the first page is
    // empty, the last of the second a single blank.
    {4725, 590, "特殊ダンジョン「無限回廊」が開放された！@@無限回廊は、本編の迷宮とは別の、自動生成される迷宮だ。@今後は、街から直接入る事ができる。"},
    {4725, 600, "無限回廊からは、いつでも脱出する事ができる。@脱出した後にもう一度入ると、同じ階層から再開できる。@回廊の中には、様々な宝物が眠っている。@ "},
};
const int kStoryPageCount = sizeof kStoryPages / sizeof kStoryPages[0];

const ScriptText kStoryPrompts[] = {
    // The prologue's companion offer (30, 1) and hard-mode question (30, 1010).
    {30, 1, "クリアデータが見つかりました。@全ての仲間が加入した状態で始めますか？"},
    {30, 1010, "ハードモードは、ラスボスを倒す事で@クリアとなります。@ハードモードで始めますか？"},
    {0, 0, ""},
    // Event 513: which side the party takes.
    {513, 340, "（イベント513・どちらの味方をするかの問い）"},
};
const int kStoryPromptCount = sizeof kStoryPrompts / sizeof kStoryPrompts[0];

const ScriptText kStoryItemNotices[] = {
    {41, 270, "特殊アイテム819を受け取った！"},
    // "%s" takes the row's item: here item 820, handed over to Pc19.
    {116, 140, "特殊アイテム「%s」をPc19に手渡した。"},
    {120, 160, "特殊アイテム818を手に入れた！"},
    {316, 240, "特殊アイテム826をPc15に手渡した。"},
    {317, 160, "特殊アイテム824を手に入れた！"},
    {716, 140, "特殊アイテム844を手に入れた！"},
    {717, 140, "特殊アイテム845を手に入れた！"},
    // "%s" takes the row's item: item 219, three of them handed to Pc32.
    {812, 151, "「%s」を3個、Pc32に手渡した。"},
    {511, 200, "特殊アイテム839を貰った！"},
    {516, 210, "特殊アイテム841を手に入れた！"},
    {610, 310, "特殊アイテム840を手に入れた！"},
    {614, 80, "特殊アイテム842を手に入れた！"},
    {615, 130, "特殊アイテム843を手に入れた！"},
    // Floors 13 to 18: the reset circle (1350), and the two lines of the hidden bosses (1415,
    // read by 1615 too).
    {1350, 30, "全ての温度調節装置が停止し、フロアの温度が元に戻った。"},
    {1415, 100, "隠しボスを倒した事で、迷宮に変化が起こった。@２１階に施されていた封印の一つが解かれた。"},
    // The prize of both boss rushes, a piece of sub-equipment: "%s" takes item 316.
    {2020, 150, "サブ装備「%s」を手に入れた！"},
    // The post-game: floor 21's wind grows stronger (2115).
    {2115, 80, "フロアに吹く風が強くなった。"},
};
const int kStoryItemNoticeCount = sizeof kStoryItemNotices / sizeof kStoryItemNotices[0];

// The captions of the own views that do not show the floor's own name, keyed phase 0.
extern const ScriptText kStoryCaptions[];
extern const int kStoryCaptionCount;
const ScriptText kStoryCaptions[] = {
    {210, 0, "（イベント210の階層名）"},
};
const int kStoryCaptionCount = sizeof kStoryCaptions / sizeof kStoryCaptions[0];
