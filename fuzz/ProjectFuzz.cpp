// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as a project file: a mistake is an Error naming its
// line, and what was read is written back so that it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "maker/Project.h"
#include "support/Error.h"

namespace {

bool same(const maker::Project& a, const maker::Project& b)
{
    if (a.title != b.title || a.author != b.author || a.password != b.password || a.stages.size() != b.stages.size())
        return false;
    for (size_t i = 0; i < a.stages.size(); ++i) {
        const maker::Project::Stage& x = a.stages[i];
        const maker::Project::Stage& y = b.stages[i];
        if (x.picture != y.picture || x.start != y.start || x.clear != y.clear || x.pictureMessage != y.pictureMessage)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    maker::Project project;
    try {
        project = maker::Project::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    } catch (const tovi::Error&) {
        return 0;
    }
    std::string written;
    try {
        written = project.render();
    } catch (const tovi::Error&) {
        return 0; // a CR inside a value, which the writer refuses
    }
    if (!same(maker::Project::parse(written, "fuzz.txt"), project))
        std::abort();
    return 0;
}
