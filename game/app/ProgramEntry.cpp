// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/app/ProgramEntry.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "content/VersionText.h"
#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"
#include "game/replay/ReplayVerification.h"
#include "shell/MessageBox.h"
#include "shell/SoundSet.h"
#include "shell/StartError.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

constexpr const char* kUsage =
    "使い方: kerbloom [--nosound] [--verbose] [@パスワード]\n"
    "\n"
    "  @パスワード   選んだ追加データの編集パスワードと一致すればテストプレイになります\n"
    "  --nosound     音を出さずに始めます (サウンドカードがなくても遊べます)\n"
    "  --verbose     描画の方法など、起動時に選んだことを表示します\n"
    "  --replay ファイル --verify\n"
    "                リプレイを画面なしで再生し、記録どおりなら 0 で、違えば最初の違いを示して終了します\n"
    "  --help        この説明を表示して終了します\n"
    "  --version     版を表示して終了します\n";

// What launchers and scripts see when the game could not start.
constexpr int kStartFailed = 1;

constexpr const char* kSilentOption = "--nosound";
constexpr const char* kVerboseOption = "--verbose";
constexpr const char* kSilentStartHint = "\n\n音を出さずに遊ぶには kerbloom --nosound で起動して下さい。";

// The arguments stay readable by every local user (the process list) for as
// long as the game runs; once the password is taken, they are blanked.
void hideArguments(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        std::memset(argv[i], 0, std::strlen(argv[i]));
}

} // namespace

std::optional<std::string> testPlayPasswordOf(const std::vector<std::string>& arguments)
{
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        line += (i == 0 ? "" : " ") + arguments[i];
    if (line.empty() || line.front() != '@')
        return std::nullopt;
    return line.substr(1);
}

std::string programDirectory(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path().string();
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : ".").parent_path().string();
}

int runGame(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // In front only: a password is the whole rest of the line, spaces and all.
    bool silent = false;
    while (!arguments.empty() && (arguments.front() == kSilentOption || arguments.front() == kVerboseOption)) {
        if (arguments.front() == kSilentOption)
            silent = true;
        else // what the program chose (the renderer, the video driver) and SDL's own notes
            SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
        arguments.erase(arguments.begin());
    }
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << content::versionText("kerbloom");
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == "--replay" && arguments[2] == "--verify")
        return verifyReplayFile(arguments[1], programDirectory(argc > 0 ? argv[0] : nullptr), std::cout, std::cerr);
    LaunchOptions options;
    options.programDir = programDirectory(argc > 0 ? argv[0] : nullptr);
    options.testPlayPassword = testPlayPasswordOf(arguments);
    options.silent = silent;
    if (options.testPlayPassword)
        hideArguments(argc, argv);
    std::string failure;
    try {
        GameApp app(std::move(options));
        app.create(kerbloom::gameWindow(kTitle));
        return app.run();
    } catch (const tovi::shell::StartError& error) {
        if (error.kind() == tovi::shell::StartError::Kind::NoDisplay) {
            // Through stdio, whose checked variant the hardened build uses.
            std::fprintf(stderr, "kerbloom: %s\n", error.message().c_str());
            return kStartFailed;
        }
        // The running copy has been asked to come forward: not a failure.
        tovi::shell::desktopMessage(error.message(), kErrorCaption);
        return 0;
    } catch (const tovi::shell::NoSoundDevice& error) {
        failure = error.message() + kSilentStartHint;
    } catch (const tovi::Error& error) {
        failure = error.message();
    }
    // The game's window is gone by now, so the box stands on its own on the desktop.
    tovi::shell::desktopMessage(failure, kErrorCaption);
    return kStartFailed;
}

} // namespace kerbloom
