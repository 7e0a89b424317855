// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Stages.h"

#include "tools/stdgen/Pictures.h"

namespace stdgen {

// The table is a function-local static, built once on the first call and kept for the whole run,
// so callers may hold the reference. The string_view fields point at string literals, which live
// just as long. The position in the table is the stage index. generateContent stores stages in
// this order, and stagePicture paints stage i with seed kFirstStageSeed + i. Inserting or
// reordering entries therefore renumbers stages and changes every later stage's picture.
const std::vector<StagePlan>& standardStages()
{
    // Each entry follows the field order: name, about, painter, then the start, clear and picture
    // messages. Line breaks are written as '\n'; storedText turns them into CR LF when the archive
    // is built.
    static const std::vector<StagePlan> stages{
        {"01_meadow", "spring meadow: hills, a big tree, a field of flowers, butterflies", paintFlowerMeadow,
         "ようこそ、Kerbloomへ！\nキーを打つと、その場所の\nカバーがはがれるよ。\n通行人には当てないでね。\n"
         "Shift+キー：通行人を元気に\nCtrl+キー：雨でまとめて溶かす\nEnter：しばらく時間を止める\n"
         "回数は下のアイコンの数だよ。",
         "やったね、クリア！\nさあ、扉の向こうを\nのぞいてみよう。",
         "春の花畑。\n風にゆれる花たちが\nあいさつしているみたい。"},
        {"02_sea", "summer sea: a cumulus cloud, a sailboat, a palm on the beach", paintSummerSea,
         "第2ステージは夏の海。\nShiftを押しながら撃つと\n通行人を元気にできるよ。", "おみごと！\n潮風が気持ちいいね。",
         "夏の海。\n白い帆のヨットが\n水平線へ向かっていく。"},
        {"03_sunset", "sunset over layered mountains, the sun's path on a lake, birds", paintSunsetMountains,
         "夕暮れの山へ出発だ。\nCtrlを押しながら撃つと\n雨がまとめてカバーを溶かすよ。",
         "クリア！\n日が沈む前に間に合ったね。", "夕焼けの山なみ。\n湖に映る太陽の道を\n鳥たちが帰っていく。"},
        {"04_city", "night city: lit windows, the moon, a bridge with lamps over the river", paintNightCity,
         "夜の街にやってきた。\nEnterで時間を止められるよ。\nここぞという時に使おう。",
         "クリア！\n街の明かりが\nお祝いしてくれているよ。",
         "眠らない街の夜景。\n窓のひとつひとつに\nそれぞれの物語がある。"},
        {"05_space", "outer space: a nebula, a ringed planet, a moon and a comet", paintOuterSpace,
         "ついに宇宙まで来ちゃった。\n看護師さんはカバーを\n元に戻してしまうよ。\n撃って帰ってもらおう。",
         "クリア！\n無重力でも腕は確かだね。", "輪のある惑星と\nほうき星。\n星の海はどこまでも続く。"},
        {"06_underwater", "under the sea: light rays, corals, seaweed, fish and bubbles", paintUnderwater,
         "今度は海の中。\n鳥を撃つとアイテムが\n落ちてくるよ。拾ってね。", "クリア！\n息つぎは忘れずにね。",
         "サンゴの森の昼下がり。\n魚たちが光のカーテンを\nくぐって泳いでいく。"},
        {"07_snow", "snowy pine forest under an aurora, a cabin with a warm window", paintSnowyForest,
         "雪の森はしんしんと冷える。\n指がかじかむ前に\nクリアしちゃおう！", "クリア！\n小屋で温かいココアを\nどうぞ。",
         "オーロラの夜。\n雪の森の小屋には\n誰が住んでいるのかな。"},
        {"08_cherry", "cherry trees in bloom by a river with a red bridge, falling petals", paintCherryRiver,
         "春がまた来た。\n桜吹雪に負けないように\nキーを打ちまくれ！", "クリア！\nお花見の席を確保したよ。",
         "桜並木と赤い橋。\n川面を花びらが\nゆっくり流れていく。"},
        {"09_desert", "desert night: the milky way, a full moon, pyramids, a caravan", paintDesertNight,
         "砂漠の夜は静かだね。\n通行人が画面の端に着くと\nライフが少しずつ減るよ。",
         "クリア！\n砂の中から宝物が\n見つかったかも？",
         "月夜のピラミッド。\nキャラバンは星を頼りに\n次のオアシスを目指す。"},
        {"10_balloons", "hot-air balloons over a valley of patchwork fields and a river", paintBalloonValley,
         "気球に乗って空の旅！\n後半はカバーが多めだよ。\nがんばって。", "クリア！\n見晴らしは最高だね。",
         "朝の谷を渡る気球たち。\n畑のパッチワークが\n足もとに広がる。"},
        {"11_autumn", "autumn gorge: a waterfall into a misty pool between red and gold trees", paintAutumnFalls,
         "紅葉の渓谷へようこそ。\nアイテムを集めて\n特別な弾をためておこう。", "クリア！\n滝の音が拍手みたい。",
         "燃えるような紅葉と滝。\n舞い散る葉っぱが\n秋の終わりを告げる。"},
        {"12_mushrooms", "a misty forest of glowing mushrooms and fireflies", paintMushroomForest,
         "ふしぎな森に迷いこんだ。\n光るキノコに\n見とれないようにね。", "クリア！\n森の妖精がお礼を\n言っているよ。",
         "ふしぎなキノコの森。\nホタルの明かりが\n小道を照らしている。"},
        {"13_fireworks", "fireworks over a night fair: a lit Ferris wheel, tents, strings of lights",
         paintFireworksFair, "今夜はお祭りだ！\n花火が上がる前に\nカバーをはがしちゃおう。", "クリア！\nたーまやー！",
         "夜空に咲く大輪の花火。\n観覧車もきらきら\n光っている。"},
        {"14_sunflowers", "a field of sunflowers to the horizon under a summer sky", paintSunflowerField,
         "いよいよ最後のステージ！\nここまで来たあなたなら\nきっと大丈夫。", "全ステージ、クリア！\n本当にお疲れさま！",
         "一面のひまわり畑。\nみんな太陽のほうを\n向いて笑っている。\n遊んでくれてありがとう！"},
    };
    return stages;
}

} // namespace stdgen
