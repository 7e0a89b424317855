// The application's input handling and the command line, without a window.
#include <gtest/gtest.h>

#include <vector>

#include "game/PexoApp.h"
#include "game/ProgramEntry.h"

namespace kerbloom {
namespace {

class KeyProbe : public Task {
public:
    void onKey(int key) override { keys.push_back(key); }
    std::vector<int> keys;
};

class WindowlessApp : public PexoApp {
public:
    WindowlessApp() : PexoApp(LaunchOptions{}) {}
    using PexoApp::windowProc;
};

TEST(PexoApp, AutoRepeatedKeysDoNotReachTheTasks)
{
    WindowlessApp app;
    KeyProbe probe;
    app.game().taskList.add(probe);
    tovi::dx::WindowMessage message;
    message.type = tovi::dx::MessageType::KeyDown;
    message.key = kSpaceKey;
    app.windowProc(message);
    message.repeat = true;
    app.windowProc(message);
    app.windowProc(message);
    EXPECT_EQ(probe.keys, std::vector<int>{kSpaceKey});
}

TEST(ProgramEntry, TestPlayPasswordIsEverythingAfterALeadingAt)
{
    using Args = std::vector<std::string>;
    EXPECT_EQ(testPlayPasswordOf(Args{}), std::nullopt);
    EXPECT_EQ(testPlayPasswordOf(Args{"@"}), "");
    EXPECT_EQ(testPlayPasswordOf(Args{"@secret"}), "secret");
    EXPECT_EQ(testPlayPasswordOf(Args{"@two", "words"}), "two words");
    EXPECT_EQ(testPlayPasswordOf(Args{"x@y"}), std::nullopt);
    EXPECT_EQ(testPlayPasswordOf(Args{"", "@late"}), std::nullopt);
}

} // namespace
} // namespace kerbloom
