// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the real game window and runs a short script on it: the demo scene
// with every drawing operation, the menu opened from the keyboard, full
// screen with its menu bar shown from the top row, the window again, and a
// message box. After each step it saves a screenshot of the display
// (ImageMagick's import) into the folder given, e.g.
//   xvfb-run -s "-screen 0 1024x768x24" kerbloom-shell-demo /tmp/shots
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "game/app/GameWindow.h"
#include "shell/App.h"
#include "shell/MessageBox.h"
#include "shell/demo/DemoScene.h"
#include "support/Error.h"

extern char** environ;

namespace {

using namespace tovi::shell;

class DemoApp : public App {
public:
    uint32_t time() const { return time_; }

protected:
    void onDeviceCreated() override { scene_ = std::make_unique<DemoScene>(*device()); }
    void update(uint32_t elapsedMs) override { time_ += elapsedMs; }
    bool render() override
    {
        scene_->draw(time_);
        return true;
    }
    void onCommand(Command command) override
    {
        if (command == Command::ScreenMode)
            toggleScreenMode();
        if (command == Command::Exit)
            postClose();
    }
    void onKey(const KeyEvent& key) override
    {
        if (key.key == 'M' && key.down && !key.repeat)
            showMessageBox(*this, "メッセージボックスの例です。\n二行目のテキスト。", "エラー [Kerbloom]");
    }

private:
    std::unique_ptr<DemoScene> scene_;
    uint32_t time_ = 0;
};

// The script runs on its own thread and only pushes events, which SDL allows.
class Script {
public:
    Script(DemoApp& app, std::filesystem::path folder) : app_(app), folder_(std::move(folder)) {}

    void run()
    {
        pause(1200);
        shot("1-window");
        key(SDLK_F10);
        key(SDLK_RIGHT);
        key(SDLK_DOWN);
        pause(500);
        shot("2-menu");
        key(SDLK_ESCAPE);
        key(SDLK_ESCAPE);
        key(SDLK_RETURN, KMOD_LALT);
        pause(1200);
        shot("3-fullscreen");
        mouse(320, 0);
        pause(500);
        shot("4-fullscreen-menu-bar");
        mouse(320, 300);
        key(SDLK_RETURN, KMOD_LALT);
        pause(1200);
        shot("5-window-again");
        key(SDLK_m);
        pause(500);
        shot("6-message-box");
        key(SDLK_RETURN);
        pause(300);
        key(SDLK_F4, KMOD_LALT); // nothing: no such accelerator
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

private:
    static void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE)
    {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = SDL_GetWindowID(app_.window());
            e.key.keysym.sym = k;
            e.key.keysym.mod = mod;
            SDL_PushEvent(&e);
        }
        pause(60);
    }

    void mouse(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(app_.window());
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }

    // The whole display as the player sees it, taken by the X server.
    void shot(const std::string& name)
    {
        const std::string path = (folder_ / ("shell-demo-" + name + ".png")).string();
        std::string program = "import";
        std::string window = "-window";
        std::string root = "root";
        char* argv[] = {program.data(), window.data(), root.data(), const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = 0;
        int status = -1;
        if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) == 0)
            waitpid(pid, &status, 0);
        std::cout << (status == 0 ? "saved " : "could not save ") << path << std::endl;
    }

    DemoApp& app_;
    std::filesystem::path folder_;
};

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);
    DemoApp app;
    try {
        app.create(kerbloom::gameWindow("Kerbloom shell demo"));
        Script script(app, folder);
        std::thread thread([&script] { script.run(); });
        const int code = app.run();
        thread.join();
        return code;
    } catch (const tovi::Error& e) {
        desktopMessage(e.message(), "エラー [Kerbloom]");
        return 0;
    }
}
