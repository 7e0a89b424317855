// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WindowActivation.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "xdg-activation-v1-client-protocol.h"

namespace tovi::shell {
namespace {

// Each kind of Wayland object this file makes is released in one place.
struct WaylandRelease {
    // The overload is chosen by pointer type, so each handle type below destroys its object the
    // right way.
    void operator()(wl_event_queue* queue) const { wl_event_queue_destroy(queue); }
    void operator()(wl_display* wrapper) const { wl_proxy_wrapper_destroy(wrapper); }
    void operator()(wl_registry* registry) const { wl_registry_destroy(registry); }
    void operator()(xdg_activation_v1* activation) const { xdg_activation_v1_destroy(activation); }
};
using ActivationHandle = std::unique_ptr<xdg_activation_v1, WaylandRelease>;

// Binds version 1 whenever the interface is advertised; a second advertisement replaces the first
// binding, and reset destroys it.
void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t /*version*/)
{
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        static_cast<ActivationHandle*>(data)->reset(
            static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1)));
}

// Removal is ignored because the binding lives only for one call of activateOnWayland.
void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{onGlobal, onGlobalRemoved};

} // namespace

bool activateOnWayland(wl_display* display, wl_surface* surface, const std::string& token)
{
    // A private queue and a display wrapper route the registry's events to this queue alone, away
    // from the default queue SDL dispatches.
    const std::unique_ptr<wl_event_queue, WaylandRelease> queue(wl_display_create_queue(display));
    const std::unique_ptr<wl_display, WaylandRelease> wrapper(
        static_cast<wl_display*>(wl_proxy_create_wrapper(display)));
    if (!queue || !wrapper)
        return false;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper.get()), queue.get());
    // Declared after the queue and the wrapper, so it is destroyed before the objects it depends
    // on.
    const std::unique_ptr<wl_registry, WaylandRelease> registry(wl_display_get_registry(wrapper.get()));
    ActivationHandle activation;
    wl_registry_add_listener(registry.get(), &kRegistryListener, &activation);
    // One roundtrip on the private queue delivers the globals; onGlobal runs during this call.
    wl_display_roundtrip_queue(display, queue.get());
    if (!activation)
        return false;
    // The request is queued before the object is destroyed, and the flush then sends both the
    // request and the destroy.
    xdg_activation_v1_activate(activation.get(), token.c_str(), surface);
    activation.reset();
    wl_display_flush(display);
    return true;
}

std::string activationToken()
{
    // XDG_ACTIVATION_TOKEN is tried first, and empty values count as unset.
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        if (const char* token = std::getenv(name); token != nullptr && *token != '\0')
            return token;
    return {};
}

void activateWindow(SDL_Window* window, const std::string& token)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version field is filled in first.
    SDL_VERSION(&info.version);
    if (!token.empty() && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_WAYLAND) {
        const bool asked = activateOnWayland(info.info.wl.display, info.info.wl.surface, token);
        SDL_LogInfo(SDL_LOG_CATEGORY_VIDEO, asked ? "Activation asked of the compositor with the token"
                                                  : "Activation: the compositor offers no xdg-activation");
        if (asked)
            return;
    }
    // Reached on X11, without a token, or when the compositor lacks xdg-activation.
    SDL_RaiseWindow(window);
}

} // namespace tovi::shell
