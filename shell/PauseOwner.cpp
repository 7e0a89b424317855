// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/PauseOwner.h"

namespace tovi::shell {

// The clock and the listener act only when the overall state flips. A second reason while paused,
// or clearing one that is not held, changes nothing more.
void PauseOwner::set(Reason reason, bool holds)
{
    const bool was = paused();
    reasons_ = holds ? reasons_ | bit(reason) : reasons_ & ~bit(reason);
    if (paused() == was)
        return;
    if (paused())
        clock_.pause();
    else
        clock_.resume();
    if (listener_)
        listener_(paused());
}

} // namespace tovi::shell
