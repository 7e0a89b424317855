// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Start-up failures that the program entry answers in a way of its own:
// there is no display to show anything on, or another copy already runs.
#include <string>

#include "support/Error.h"

namespace tovi::shell {

class StartError : public Exception {
public:
    enum class Kind { NoDisplay, AlreadyRunning };

    StartError(Kind kind, std::string text) : Exception(std::move(text)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace tovi::shell
