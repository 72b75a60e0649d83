// The default word lists (English and Traditional Chinese; no names of persons or parties).
// English entries match at any word start, so stems that begin harmless words ("ass",
// "hell") and Chinese words with an everyday meaning ("雜種", a mixed breed) are left out.
#include "library/filter/CFilterWordsDefaults.h"

#include <array>

namespace Assets::Scripts::CUtility {

namespace {

constexpr auto kEnglish = std::to_array<std::string_view>({
    // swear words
    "fuck",
    "fck",
    "fuk",
    "motherfucker",
    "shit",
    "bullshit",
    "damn it",
    "goddamn",
    "bollocks",
    "bugger off",
    "piss off",
    "crap",
    // insults
    "bitch",
    "bastard",
    "asshole",
    "arsehole",
    "jackass",
    "dumbass",
    "dickhead",
    "douchebag",
    "wanker",
    "twat",
    "cunt",
    "moron",
    "imbecile",
    "retard",
    "scumbag",
    "dipshit",
    "shithead",
    "slut",
    "whore",
    "skank",
    "son of a bitch",
    "loser",
    // body parts and sex
    "penis",
    "vagina",
    "pussy",
    "boobs",
    "titties",
    "nipple",
    "dildo",
    "blowjob",
    "handjob",
    "cumshot",
    "orgasm",
    "masturbat",
    "porn",
    "horny",
    "erection",
    "anal sex",
    "orgy",
    "rapist",
    "incest",
    "hooker",
    "genital",
    "testicle",
    "scrotum",
    // violence and death aimed at a person
    "kill yourself",
    "go die",
    "murderer",
    "suicide",
});

constexpr auto kTraditionalChinese = std::to_array<std::string_view>({
    // one character
    "屌",
    "屄",
    "肏",
    "婊",
    "尻",
    // profanity
    "幹你",
    "幹您",
    "幹你娘",
    "幹林娘",
    "操你",
    "操你媽",
    "操你娘",
    "他媽的",
    "她媽的",
    "你媽的",
    "媽的",
    "靠北",
    "靠夭",
    "靠腰",
    "雞掰",
    "機掰",
    "雞歪",
    "去你的",
    "去死",
    "找死",
    "滾蛋",
    "狗屎",
    "屁眼",
    "吃屎",
    "媽逼",
    "三小",
    "衝三小",
    // insults
    "王八蛋",
    "王八",
    "混蛋",
    "混帳",
    "白癡",
    "白痴",
    "智障",
    "腦殘",
    "低能",
    "賤人",
    "賤貨",
    "婊子",
    "八婆",
    "狗娘養的",
    "龜兒子",
    "死胖子",
    "神經病",
    "人渣",
    "敗類",
    // sexual terms
    "陰莖",
    "陰道",
    "陰毛",
    "陰蒂",
    "做愛",
    "性交",
    "口交",
    "肛交",
    "強姦",
    "輪姦",
    "自慰",
    "手淫",
    "打手槍",
    "射精",
    "淫蕩",
    "色情",
    "妓女",
    "援交",
    "奶子",
    "雞巴",
    "懶叫",
    "爆乳",
});

}  // namespace

std::span<const std::string_view> CFilterWordsDefaults::english() { return kEnglish; }

std::span<const std::string_view> CFilterWordsDefaults::traditionalChinese() {
  return kTraditionalChinese;
}

}  // namespace Assets::Scripts::CUtility
