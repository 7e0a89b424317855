// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/shell/StandInCompositor.h"

#include <wayland-server.h>

#include <stdexcept>

#include "xdg-activation-v1-server-protocol.h"

namespace shelltest {
namespace {

// Longest wait, in milliseconds, of each dispatch on the server thread; stop_ is only checked
// between dispatches, so this bounds how long the destructor's join can take once stop_ is set.
constexpr int kDispatchMs = 10;

// Surfaces are only handed back as arguments here; their own requests are
// not served.
void createSurface(wl_client* client, wl_resource* compositor, uint32_t id)
{
    wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(compositor), id);
}

void createRegion(wl_client* client, wl_resource* compositor, uint32_t id)
{
    wl_resource_create(client, &wl_region_interface, wl_resource_get_version(compositor), id);
}

const struct wl_compositor_interface kCompositor = {createSurface, createRegion};

void bindCompositor(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wl_compositor_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &kCompositor, data, nullptr);
}

void destroy(wl_client*, wl_resource* resource)
{
    wl_resource_destroy(resource);
}

// The token object gets a resource but no handlers, so no token is ever made here; activate
// records whatever string the client passes.
void getToken(wl_client* client, wl_resource* activation, uint32_t id)
{
    wl_resource_create(client, &xdg_activation_token_v1_interface, wl_resource_get_version(activation), id);
}

void activate(wl_client*, wl_resource* activation, const char* token, wl_resource* surface)
{
    // An activate with no surface is dropped. The user data is the StandInCompositor set in
    // bindActivation; this runs on the server thread, which is why recordActivation takes the
    // lock.
    if (surface != nullptr)
        static_cast<StandInCompositor*>(wl_resource_get_user_data(activation))->recordActivation(token);
}

const struct xdg_activation_v1_interface kActivation = {destroy, getToken, activate};

void bindActivation(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &xdg_activation_v1_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &kActivation, data, nullptr);
}

} // namespace

StandInCompositor::StandInCompositor(bool offersActivation) : display_(wl_display_create())
{
    // Without a display or a socket, what was made is destroyed and the constructor throws before
    // any global or thread exists.
    const char* socket = display_ ? wl_display_add_socket_auto(display_) : nullptr;
    if (socket == nullptr) {
        if (display_)
            wl_display_destroy(display_);
        throw std::runtime_error("no Wayland socket for the stand-in");
    }
    socket_ = socket;
    wl_global_create(display_, &wl_compositor_interface, 4, this, bindCompositor);
    if (offersActivation)
        wl_global_create(display_, &xdg_activation_v1_interface, 1, this, bindActivation);
    // From here the display belongs to the server thread, which dispatches and flushes until stop_
    // is set.
    server_ = std::thread([this] {
        wl_event_loop* loop = wl_display_get_event_loop(display_);
        while (!stop_) {
            wl_event_loop_dispatch(loop, kDispatchMs);
            wl_display_flush_clients(display_);
        }
    });
}

StandInCompositor::~StandInCompositor()
{
    // The loop must be stopped and joined before the clients and display are destroyed, or the
    // thread would still dispatch on them.
    stop_ = true;
    server_.join();
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
}

std::vector<std::string> StandInCompositor::activations()
{
    // Returns a copy taken under the lock, so a test can hold it while the server thread keeps
    // appending.
    const std::lock_guard guard(lock_);
    return activations_;
}

void StandInCompositor::recordActivation(const std::string& token)
{
    const std::lock_guard guard(lock_);
    activations_.push_back(token);
}

} // namespace shelltest
