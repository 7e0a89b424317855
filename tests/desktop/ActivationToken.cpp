// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks the Wayland compositor for an activation token and prints it, as a
// launcher does before it starts a program: the test's stand-in for the
// desktop's launcher.
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "xdg-activation-v1-client-protocol.h"

namespace {

xdg_activation_v1* activation = nullptr;
std::string token;

void onGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}
void onGlobalRemoved(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistryListener{onGlobal, onGlobalRemoved};

void onDone(void*, xdg_activation_token_v1*, const char* given)
{
    token = given;
}
constexpr xdg_activation_token_v1_listener kTokenListener{onDone};

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return 1;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (activation == nullptr)
        return 1;
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &kTokenListener, nullptr);
    xdg_activation_token_v1_commit(request);
    while (token.empty() && wl_display_dispatch(display) != -1) {}
    std::puts(token.c_str());
    wl_display_disconnect(display);
    return token.empty() ? 1 : 0;
}
