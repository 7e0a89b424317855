// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string_view>

#include "content/ArchiveText.h"
#include "content/EntryLayout.h"
#include "content/PackageFile.h"
#include "content/PasswordVerifier.h"
#include "content/VersionText.h"
#include "maker/PackageBuilder.h"
#include "maker/PackageReader.h"
#include "maker/PasswordSource.h"
#include "maker/PictureData.h"
#include "maker/PictureFit.h"
#include "maker/PictureLoadError.h"
#include "maker/Project.h"
#include "maker/ProjectWriter.h"
#include "maker/ReplacingFile.h"
#include "support/Air.h"
#include "support/Error.h"
#include "support/Random.h"

namespace maker {
namespace {

// kFailed means the work itself failed, whether from a tovi::Error, a picture that would not load
// or any std::exception. kUsage means the arguments were wrong or there were none at all.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Thrown for every mistake in the arguments, and runCommandLine turns it into kUsage with a
// pointer to --help. It does not derive from std::exception, so only its own catch clause sees it.
struct UsageError {
    std::string message;
};

// Positional arguments and the options of one command.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options; // "--no-password" maps to ""

    // An empty optional means the option was absent. A flag that takes no value gives an empty
    // string, so callers must test for presence, not emptiness.
    std::optional<std::string> option(const std::string& name) const
    {
        const auto found = options.find(name);
        return found == options.end() ? std::nullopt : std::optional(found->second);
    }
};

// Reads the arguments from index from onward; dispatch passes 1 to skip the command word. The bool
// in known says whether an option takes the next argument as its value. A repeated option keeps
// only its last value. For example, {"build","p.txt","-o","x.zuda"} read from 1 gives positional
// {"p.txt"} and options {"--output": "x.zuda"}.
Arguments parseArguments(const std::vector<std::string>& args, size_t from)
{
    static const std::map<std::string, bool> known = {
        {"-o", true},
        {"--output", true},
        {"--password-file", true},
        {"--password-env", true},
        {"--no-password", false},
        {"--password-prompt", false},
        {"--crop", true},
        {"--quality", true},
        {"--background", true},
    };
    Arguments parsed;
    for (size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" counts as a positional argument, not as an option.
        if (!a.starts_with('-') || a == "-") {
            parsed.positional.push_back(a);
            continue;
        }
        const auto found = known.find(a);
        if (found == known.end())
            throw UsageError{"不明なオプションです: " + a};
        // A value-taking option given as the last argument has nothing left to take.
        if (found->second && i + 1 >= args.size())
            throw UsageError{a + " には値が必要です。"};
        // "-o" is stored under "--output", so callers ask only for the long name. The ++i also
        // steps past the value so the loop does not read it as positional, and the value is taken
        // as given even when it starts with '-'.
        parsed.options[a == "-o" ? "--output" : a] = found->second ? args[++i] : std::string();
    }
    return parsed;
}

// The password option of the command line, when one was given.
std::optional<PasswordSource> passwordOption(const Arguments& a)
{
    using Kind = PasswordSource::Kind;
    // All four options are looked up, so naming two different ones is refused. The same option
    // named twice already became one map entry in parseArguments.
    const std::pair<const char*, Kind> choices[] = {{"--password-file", Kind::File},
                                                    {"--password-env", Kind::Environment},
                                                    {"--password-prompt", Kind::Prompt},
                                                    {"--no-password", Kind::None}};
    std::optional<PasswordSource> source;
    for (const auto& [name, kind] : choices) {
        const std::optional<std::string> value = a.option(name);
        if (!value)
            continue;
        if (source)
            throw UsageError{"パスワードの指定は1つだけにして下さい。"};
        // The flag options pass an empty string here as their value.
        source = PasswordSource(kind, *value);
    }
    return source;
}

// The count must match exactly, so extra positional arguments are a usage error too.
void expectPositional(const Arguments& a, size_t count, const std::string& usage)
{
    if (a.positional.size() != count)
        throw UsageError{"使い方: kerbloom-maker " + usage};
}

// The password comes from the command-line option, else from the project's password line, else the
// terminal prompt. An empty password is refused unless the chosen source is None, so an empty file
// or blank entry never quietly makes a package without a password.
int build(const Arguments& a, std::ostream& out, std::ostream& err)
{
    expectPositional(a, 1, "build PROJECT -o PACKAGE.ZUDA");
    const std::optional<std::string> target = a.option("--output");
    if (!target)
        throw UsageError{"出力先を -o で指定して下さい。"};
    const Project project = Project::load(a.positional[0]);
    // This folder goes both to contents and to PasswordSource::parse, so relative paths in the
    // project count from the project file's folder.
    const std::string folder = folderOf(a.positional[0]);
    const PackageContents contents = project.contents(folder);
    PackagePlan plan;
    plan.titlePath = contents.titlePath;
    plan.author = contents.author;
    plan.stages = contents.stages;
    const PasswordSource source =
        passwordOption(a).value_or(project.password.empty() ? PasswordSource(PasswordSource::Kind::Prompt, {})
                                                            : PasswordSource::parse(project.password, folder));
    plan.password = source.obtain(true);
    if (plan.password.empty() && source.kind() != PasswordSource::Kind::None)
        throw tovi::Error("編集パスワードが空です。パスワード無しで作成するには --no-password か "
                          "password = none を指定して下さい。");
    // A missing author only warns on err; the package is still built.
    if (plan.author.empty())
        err << "作成者名が入力されていません。\n作者不明でデータを作成します。\n";
    PackageBuilder(tovi::Random::global()).build(plan, *target);
    out << *target << ": " << plan.stages.size() << " ステージ\n";
    return 0;
}

const char* passwordDescription(const std::string& field)
{
    // Verifier breaks out to the last return, as does any value that matches no case, so both
    // report a password with a verifier.
    switch (content::passwordFormOf(field)) {
    case content::PasswordForm::None:
        return "なし";
    case content::PasswordForm::AsTyped:
        return "あり (旧形式: パスワードそのもの)";
    case content::PasswordForm::Verifier:
        break;
    }
    return "あり (検証子)";
}

// Any type other than data or picture is reported as sound. A picture with subtype 1 is JPEG and
// any other subtype is PNG.
std::string entryKind(const tovi::AirRecord& r)
{
    if (r.type == tovi::kDataEntry)
        return "data";
    if (r.type == tovi::kPictureEntry)
        return r.subtype == 1 ? "picture/JPEG" : "picture/PNG";
    return "sound";
}

// A text entry longer than any text may be is not unpacked to find out more.
bool overlongText(const tovi::AirRecord& r, uint32_t index, uint64_t limit = content::kLongestMessage)
{
    // The manifest entry is never judged here. The size must exceed limit + 1, so with a limit of
    // L a size of L + 1 passes and L + 2 counts as too long.
    return index != content::kManifestEntry && r.type == tovi::kDataEntry && r.size > limit + 1;
}

// Whether the entry's check byte holds and, for data, its content unpacks.
bool entryIntact(const tovi::Air& air, uint32_t index)
{
    // readStored checks the stored bytes, and data entries are also unpacked. Only an AirError
    // counts as damage; any other exception passes up to runCommandLine.
    try {
        air.readStored(air.record(index));
        if (air.record(index).type == tovi::kDataEntry)
            air.read(index);
        return true;
    } catch (const tovi::AirError&) {
        return false;
    }
}

// What is wrong with a stored picture as its decoder finds it, or nothing.
std::optional<std::string> pictureDamage(const tovi::Air& air, uint32_t index)
{
    try {
        // The decoder's complaint becomes the cause shown after "異常:"; other exceptions pass up.
        PictureData::checkStored(air.read(index, true), {});
    } catch (const PictureLoadError& e) {
        return e.cause();
    }
    return std::nullopt;
}

// The order matters. A text that is too long is reported before anything is unpacked, and a
// picture is decoded only once its stored bytes are known to be intact.
std::string entryState(const tovi::Air& air, uint32_t index)
{
    if (overlongText(air.record(index), index))
        return "長すぎます";
    if (!entryIntact(air, index))
        return "異常";
    // A picture is decoded whole, as the game would, before it is called OK.
    if (air.record(index).type == tovi::kPictureEntry)
        if (const std::optional<std::string> damage = pictureDamage(air, index))
            return "異常: " + *damage;
    return "OK";
}

std::string authorOf(const tovi::Air& air)
{
    // The credit entry is measured against the author limit, not the message limit. A non-data or
    // damaged entry prints "(読めません)", and text that is not CP932 prints its own marker.
    constexpr uint32_t credit = content::kAddOnBaseIndex + content::kCreditOffset;
    if (overlongText(air.record(credit), credit, PackageBuilder::kAuthorLimit))
        return "(長すぎます)";
    if (air.record(credit).type != tovi::kDataEntry || !entryIntact(air, credit))
        return "(読めません)";
    return content::decodeText(air.read(credit)).value_or("(CP932ではありません)");
}

int info(const Arguments& a, std::ostream& out)
{
    expectPositional(a, 1, "info PACKAGE.ZUDA");
    PackageReader reader(a.positional[0]);
    const tovi::Air& air = reader.archive();
    out << "パッケージ: " << a.positional[0] << "\n"
        << "エントリ数: " << air.count() << "\n"
        << "ステージ数: " << reader.stageCount() << "\n"
        << "作者名: " << authorOf(air) << "\n"
        << "編集パスワード: " << passwordDescription(reader.passwordField()) << "\n";
    for (uint32_t i = 0; i < air.count(); ++i) {
        const tovi::AirRecord& r = air.record(i);
        // The packed size is shown only when it is nonzero. Each entry's state is worked out as it
        // is printed, so the whole list appears before verify can fail.
        out << "  " << i << "\t" << entryKind(r) << "\t" << r.size << " バイト"
            << (r.packedSize != 0 ? " (圧縮 " + std::to_string(r.packedSize) + ")" : std::string()) << "\t"
            << entryState(air, i) << "\n";
    }
    // Whatever would stop a reopen fails here too, with the reopen's message.
    reader.verify();
    return 0;
}

int extract(const Arguments& a, std::ostream& out)
{
    expectPositional(a, 2, "extract PACKAGE.ZUDA FOLDER");
    PackageReader reader(a.positional[0]);
    // Without an option, only a package that has a password asks at the terminal.
    const PasswordSource source = passwordOption(a).value_or(
        reader.hasPassword() ? PasswordSource(PasswordSource::Kind::Prompt, {}) : PasswordSource());
    // A wrong password stops the command before the ProjectWriter exists.
    if (!reader.unlock(source.obtain(false)))
        throw tovi::Error(PackageReader::kPasswordMismatch);

    ProjectWriter writer(a.positional[1]);
    PackageContents contents;
    reader.extractTo(writer.picturesFolder(), contents);
    // The project's password line is written as "prompt" or "none", never as the password itself.
    writer.write(contents, reader.hasPassword() ? "prompt" : "none");
    out << writer.commit() << ": " << contents.stages.size() << " ステージ\n";
    return 0;
}

// "X,Y,W,H" as a frame of the source picture.
QRect parseFrame(const std::string& text)
{
    int values[4] = {};
    char rest = 0;
    // The trailing %c catches leftover characters. "1,2,3,4x" scans 5 items and "1,2,3" scans 3,
    // and both are refused. Bounds and the 4:3 shape are checked later by isFrame.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &values[0], &values[1], &values[2], &values[3], &rest) != 4)
        throw UsageError{"--crop は X,Y,W,H の形で指定して下さい: " + text};
    return {values[0], values[1], values[2], values[3]};
}

int parseQuality(const std::string& text)
{
    char rest = 0;
    int quality = 0;
    // The same trailing %c check applies here. "90%" scans 2 items and is refused, and "0" and
    // "101" fall outside 1 to 100.
    if (std::sscanf(text.c_str(), "%d%c", &quality, &rest) != 1 || quality < 1 || quality > 100)
        throw UsageError{"--quality は 1 から 100 の数で指定して下さい: " + text};
    return quality;
}

QColor parseBackground(const std::string& text)
{
    // QColor also accepts the colour names Qt knows, such as "white", not only #RRGGBB.
    const QColor colour(QString::fromStdString(text));
    if (!colour.isValid())
        throw UsageError{"--background は #RRGGBB の形で指定して下さい: " + text};
    return colour;
}

int fit(const Arguments& a, std::ostream& out)
{
    expectPositional(a, 1, "fit SOURCE -o OUT.png [--crop X,Y,W,H]");
    const std::optional<std::string> target = a.option("--output");
    if (!target)
        throw UsageError{"出力先を -o で指定して下さい。"};
    const std::string& source = a.positional[0];
    std::error_code error;
    // With an error_code, equivalent returns false when either path does not exist, so a new
    // output file passes this check.
    if (std::filesystem::equivalent(source, *target, error))
        throw UsageError{"元の画像とは別の出力先を指定して下さい。元の画像は変更しません。"};
    const QImage picture = PictureFit::load(source);
    const QRect frame = a.option("--crop") ? parseFrame(*a.option("--crop")) : PictureFit::centredFrame(picture.size());
    if (!PictureFit::isFrame(frame, picture.size()))
        throw tovi::Error("切り出す範囲は画像 (" + std::to_string(picture.width()) + " × " +
                          std::to_string(picture.height()) + ") の内側の 4:3 の長方形にして下さい。");
    const QColor background = parseBackground(a.option("--background").value_or("#ffffff"));
    // Quality is parsed even for PNG output. The default is kDefaultJpegQuality written as text,
    // so it always parses.
    const int quality = parseQuality(a.option("--quality").value_or(std::to_string(PictureFit::kDefaultJpegQuality)));
    const QImage fitted = PictureFit::fit(picture, frame, background);
    ReplacingFile::writeWhole(*target, PictureFit::encode(fitted, PictureFit::encodingFor(*target), quality));
    out << *target << ": " << PictureFit::kWidth << " × " << PictureFit::kHeight << " (元の画像の " << frame.x() << ","
        << frame.y() << "," << frame.width() << "," << frame.height() << " から)\n";
    return 0;
}

bool isHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h" || arg == "help";
}

// packageToOpen uses this so that a lone command word is never taken for a package file.
bool isCommand(const std::string& arg)
{
    return isHelp(arg) || arg == "build" || arg == "info" || arg == "extract" || arg == "fit";
}

// Compares the extension byte by byte without regard to case, so "a.zuda" and "A.ZUDA" both match.
bool endsWithPackageExtension(const std::string& name)
{
    const std::string extension = std::string(".") + content::kPackageExtension;
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// No arguments prints the help and returns kUsage, while an explicit help request returns 0.
// --version counts only when it stands alone.
int dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || isHelp(args[0])) {
        out << commandLineHelp();
        return args.empty() ? kUsage : 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << content::versionText("kerbloom-maker");
        return 0;
    }
    // Options are parsed before the command word is checked, so a bad option is reported even for
    // an unknown command.
    const Arguments a = parseArguments(args, 1);
    if (args[0] == "build")
        return build(a, out, err);
    if (args[0] == "info")
        return info(a, out);
    if (args[0] == "extract")
        return extract(a, out);
    if (args[0] == "fit")
        return fit(a, out);
    throw UsageError{"不明なコマンドです: " + args[0]};
}

} // namespace

std::optional<std::string> packageToOpen(const std::vector<std::string>& args)
{
    // Only a single argument that is not a command word and does not start with '-' can be a
    // package.
    if (args.size() != 1 || isCommand(args[0]) || args[0].starts_with('-'))
        return std::nullopt;
    std::error_code error;
    // A name with the package extension is accepted even when the file is missing, so the dialog
    // can report it. Any other name must be an existing regular file, and the error_code keeps
    // is_regular_file from throwing.
    if (endsWithPackageExtension(args[0]) || std::filesystem::is_regular_file(args[0], error))
        return args[0];
    return std::nullopt;
}

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        return dispatch(args, out, err);
    } catch (const UsageError& e) {
        err << e.message << "\n詳しくは kerbloom-maker --help を見て下さい。\n";
        return kUsage;
    } catch (const PictureLoadError& e) {
        err << e.cause() << "\n" << e.message() << "\n";
        return kFailed;
    } catch (const tovi::Error& e) {
        err << e.message() << "\n";
        return kFailed;
    } catch (const std::exception&) {
        // Whatever a library throws ends the command, never the program.
        err << tovi::genericErrorText(tovi::Error::Unspecified) << "\n";
        return kFailed;
    }
}

// The exit codes listed at the end of the text are 0, kFailed and kUsage.
std::string commandLineHelp()
{
    return R"(使い方:
  kerbloom-maker
      引数なしで起動すると、追加データ作成のダイアログを開きます。
  kerbloom-maker PACKAGE.ZUDA
      ダイアログを開き、編集パスワードを確かめてから PACKAGE.ZUDA を読み込みます。
  kerbloom-maker build PROJECT -o PACKAGE.ZUDA [パスワードの指定]
      プロジェクトファイルから追加データ(パッケージ)を作成します。
      作成に失敗したとき、同じ名前の既存のファイルはそのまま残ります。
  kerbloom-maker info PACKAGE.ZUDA
      エントリ数、ステージ数、作者名、編集パスワードの有無を表示し、
      編集用に開くときと同じく全エントリを検査します。
  kerbloom-maker extract PACKAGE.ZUDA FOLDER [パスワードの指定]
      パッケージを FOLDER に展開します: pictures/ に画像、messages/ に
      メッセージ、project.txt に build でそのまま使えるプロジェクトファイル。
      展開に失敗したとき、FOLDER はそのまま残ります。
  kerbloom-maker fit SOURCE -o OUT.png [--crop X,Y,W,H] [--background #RRGGBB] [--quality N]
      画像 (BMP、PNG、JPEG、GIF、TIFF、WebP) から 4:3 の範囲を切り出し、
      640x480、24ビットの画像にして OUT に書きます。範囲の指定が無ければ
      中央の最も大きい 4:3 の範囲を使います。透明な部分は --background の色
      (既定は白) になります。OUT が .jpg か .jpeg で終わると JPEG (品質 N、
      既定は 90)、それ以外は PNG です。元の画像は変更しません。
  kerbloom-maker --help
      この説明を表示します。
  kerbloom-maker --version
      版と使用許諾 (GPL-3.0-or-later) を表示します。

パスワードの指定 (コマンドラインの引数では受け付けません):
  --password-file FILE   FILE の1行目を使う
  --password-env NAME    環境変数 NAME の値を使う
  --password-prompt      端末から入力する (表示されません)
  --no-password          パスワード無し
  build で指定が無いときはプロジェクトファイルの password、それも無ければ
  端末から入力します。extract で指定が無いときは、パスワード付きの
  パッケージに限り端末から入力します。

プロジェクトファイル (UTF-8、"キー = 値" の行、# で始まる行はコメント):
  title = title.png             タイトル画像 (640x480、24bit の BMP/PNG/JPEG、8 MiB まで)
  author = 作者名               18バイト(CP932)まで。空なら「不明」
  password = prompt             none | prompt | file:FILE | env:NAME
  [stage]                       ステージごとに1つ、プレイ順に
  picture = stage1.jpg          ステージ画像
  start = stage1-start.txt      スタート時のメッセージ (UTF-8 のテキストファイル)
  clear = stage1-clear.txt      クリア時のメッセージ
  picture-message = stage1-picture.txt   画像表示時のメッセージ
  相対パスはプロジェクトファイルのあるフォルダから数えます。
  メッセージファイル末尾の改行1つは取り除かれます。

終了コード: 0 成功、1 失敗 (理由は標準エラー出力)、2 使い方の誤り。
)";
}

} // namespace maker
