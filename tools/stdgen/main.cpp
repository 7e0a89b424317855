// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kerbloom-stdgen: generates the standard archive PEXO_HR.AIR.
//   kerbloom-stdgen [OUTPUT] [--preview DIR] [--icons DIR --icon-sizes N,N,...]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/Error.h"
#include "support/FileStream.h"
#include "tools/stdgen/FontCleanup.h"
#include "tools/stdgen/GameIcon.h"
#include "tools/stdgen/Preview.h"
#include "tools/stdgen/StandardContent.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: kerbloom-stdgen [OUTPUT.AIR] [--preview DIR] [--icons DIR --icon-sizes N,N,...]\n");
    // Status 2 marks a bad command line, distinct from the 1 that main returns when generation
    // fails.
    return 2;
}

// "16,24,32": the icon sizes; empty when the list is not one of sizes from
// 1 to 1024.
std::vector<int> parseSizes(const std::string& list)
{
    constexpr int kLargest = 1024;
    std::vector<int> sizes;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        char* end = nullptr;
        const long size = std::strtol(item.c_str(), &end, 10);
        // Any bad item empties the whole list: "16,2048" fails on the range and "16,24x" because
        // end stops at 'x'. An empty item such as ",16" fails too, but a trailing comma adds no
        // item, since getline reads nothing after it.
        if (item.empty() || *end != '\0' || size < 1 || size > kLargest)
            return {};
        sizes.push_back(static_cast<int>(size));
    }
    return sizes;
}

// Written beside the target and renamed, so a failed run leaves no half archive.
void writeArchive(const std::vector<uint8_t>& bytes, const std::string& path)
{
    const std::string temporary = path + ".part";
    {
        // The inner scope closes the stream before the rename.
        tovi::FileWriteStream out(temporary);
        out.write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        out.flush();
    }
    // The temporary file sits beside the target, so the rename happens within one directory and
    // replaces any existing archive.
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv)
{
    std::string output, preview, icons;
    std::vector<int> iconSizes;
    // Each option takes the next argument as its value; an option given last without a value, a
    // second positional argument or an unknown dash argument all lead to usage.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--preview" && i + 1 < argc)
            preview = argv[++i];
        else if (arg == "--icons" && i + 1 < argc)
            icons = argv[++i];
        else if (arg == "--icon-sizes" && i + 1 < argc)
            iconSizes = parseSizes(argv[++i]);
        else if (!arg.starts_with("-") && output.empty())
            output = arg;
        else
            return usage();
    }
    // At least one task is needed, and --icons and --icon-sizes must be given together; a size
    // list that failed to parse is empty, so "--icons out --icon-sizes 0" is rejected here.
    if ((output.empty() && preview.empty() && icons.empty()) || icons.empty() != iconSizes.empty())
        return usage();
    // Held for the whole run, so it is created before all generation work and destroyed after it,
    // including on the error paths.
    const stdgen::FontCleanup fonts;
    try {
        if (!icons.empty())
            stdgen::writeGameIcons(icons, iconSizes);
        // A run that only writes icons stops here, before content generation.
        if (output.empty() && preview.empty())
            return 0;
        const auto started = std::chrono::steady_clock::now();
        // The content is generated once and shared by both the archive and the preview.
        const stdgen::StandardContent content = stdgen::generateContent();
        if (!output.empty()) {
            const auto archive = stdgen::buildArchive(content);
            writeArchive(archive, output);
            // The time covers content generation, archive building and writing, but not the icons.
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("kerbloom-stdgen: %s, %zu bytes, %u entries, %.2f s\n", output.c_str(), archive.size(),
                        stdgen::archiveEntryCount(content.stages.size()), seconds);
        }
        if (!preview.empty())
            stdgen::writePreview(content, preview);
    } catch (const tovi::Error& e) {
        // tovi::Error is caught before the standard exceptions; both are reported on one line and
        // give status 1.
        std::fprintf(stderr, "kerbloom-stdgen: %s\n", e.message().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kerbloom-stdgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
