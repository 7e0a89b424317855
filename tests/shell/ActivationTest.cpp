// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second start's activation token reaches the running copy over its
// doorbell, and the running copy asks the compositor to activate its window
// with it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "shell/InstanceBeacon.h"
#include "shell/WindowActivation.h"
#include "support/File.h"
#include "tests/shell/ScopedVariable.h"
#include "tests/shell/StandInCompositor.h"

namespace shelltest {
namespace {

using tovi::shell::InstanceBeacon;

// The runtime folder the stand-in and its clients meet in.
class WaylandSession : public ::testing::Test {
protected:
    // Declared before runtime_, because runtime_ is built from its path and members are
    // initialised in declaration order.
    tovi::TempDir folder_{"kerbloom-wayland-test"};
    ScopedVariable runtime_{"XDG_RUNTIME_DIR", folder_.path()};
};

// The deleter lets unique_ptr disconnect the display. As Client's first member, display is
// destroyed last, after the destructor body has released the surface, compositor and registry.
struct DisplayRelease {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

// Only wl_compositor is bound, at version 4, into the wl_compositor* that data points to. Every
// other global is ignored.
void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        *static_cast<wl_compositor**>(data) =
            static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
}
// Removals are ignored, but the listener struct needs both entries filled.
void onGlobalRemoved(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kListener{onGlobal, onGlobalRemoved};

// A client with one surface, as the game's window is.
struct Client {
    explicit Client(const std::string& socket) : display(wl_display_connect(socket.c_str()))
    {
        // If the connection fails, all handles stay null, and the tests then fail on their check
        // of surface.
        if (!display)
            return;
        registry = wl_display_get_registry(display.get());
        wl_registry_add_listener(registry, &kListener, &compositor);
        // The first roundtrip delivers the registry's globals, so compositor is set before a
        // surface is asked for. The second roundtrip lets the server process the surface creation.
        wl_display_roundtrip(display.get());
        if (compositor)
            surface = wl_compositor_create_surface(compositor);
        wl_display_roundtrip(display.get());
    }
    ~Client()
    {
        if (surface)
            wl_surface_destroy(surface);
        if (compositor)
            wl_compositor_destroy(compositor);
        if (registry)
            wl_registry_destroy(registry);
    }
    // Copying is disabled, since two copies would each destroy the same handles.
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    std::unique_ptr<wl_display, DisplayRelease> display;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    wl_surface* surface = nullptr;
};

TEST_F(WaylandSession, TheCompositorIsAskedToActivateWithTheToken)
{
    // The flag differs from the next test, where activateOnWayland must return false.
    StandInCompositor compositor(true);
    Client client(compositor.socket());
    ASSERT_NE(client.surface, nullptr);
    EXPECT_TRUE(tovi::shell::activateOnWayland(client.display.get(), client.surface, "token-from-the-desktop"));
    // The roundtrip makes sure the compositor has received the request before its activations are
    // read.
    wl_display_roundtrip(client.display.get());
    EXPECT_EQ(compositor.activations(), std::vector<std::string>{"token-from-the-desktop"});
}

TEST_F(WaylandSession, WithoutXdgActivationNothingIsAsked)
{
    StandInCompositor compositor(false);
    Client client(compositor.socket());
    ASSERT_NE(client.surface, nullptr);
    EXPECT_FALSE(tovi::shell::activateOnWayland(client.display.get(), client.surface, "token"));
    // No protocol error was raised on the display, so nothing invalid was sent.
    EXPECT_EQ(wl_display_get_error(client.display.get()), 0);
}

// The doorbell carries a token; anything that is not one arrives as none.
TEST(Doorbell, CarriesTheSecondStartsTokenAndNothingElse)
{
    // The events subsystem must be up before a user event type can be registered. ring is the type
    // the beacon's events must carry.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    const uint32_t ring = SDL_RegisterEvents(1);
    const tovi::TempDir folder("kerbloom-beacon-test");
    const std::string path = folder.path() + "/beacon.socket";
    // With no beacon listening yet, ringing fails.
    EXPECT_FALSE(InstanceBeacon::ring(path, "nobody-listens"));
    InstanceBeacon beacon(path, ring);
    // One character longer than the longest token allowed.
    const std::string tooLong(InstanceBeacon::kLongestToken + 1, 'x');
    // A valid token arrives as it was sent. An empty one stays empty. One with a space, or one
    // that is too long, arrives as empty.
    for (const auto& [sent, received] : std::vector<std::pair<std::string, std::string>>{
             {"wayland-token_42", "wayland-token_42"}, {"", ""}, {"two words", ""}, {tooLong, ""}}) {
        // Ringing succeeds in every case: a bad token is dropped by the receiver, which still
        // posts its event.
        ASSERT_TRUE(InstanceBeacon::ring(path, sent));
        SDL_Event event{};
        // Waits up to 5 seconds for the beacon's event.
        ASSERT_EQ(SDL_WaitEventTimeout(&event, 5000), 1);
        EXPECT_EQ(event.type, ring);
        EXPECT_EQ(beacon.takeToken(), received) << sent;
    }
    // Balances the InitSubSystem call above.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
} // namespace shelltest
