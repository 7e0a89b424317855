// kerbloom-stdgen: generates the standard archive PEXO_HR.AIR.
//   kerbloom-stdgen [OUTPUT] [--preview DIR]
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "support/Error.h"
#include "support/FileStream.h"
#include "tools/stdgen/FontCleanup.h"
#include "tools/stdgen/Preview.h"
#include "tools/stdgen/StandardContent.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: kerbloom-stdgen [OUTPUT.AIR] [--preview DIR]\n");
    return 2;
}

// Written beside the target and renamed, so a failed run leaves no half archive.
void writeArchive(const std::vector<uint8_t>& bytes, const std::string& path)
{
    const std::string temporary = path + ".part";
    {
        tovi::FileWriteStream out(temporary);
        out.write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        out.flush();
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv)
{
    std::string output, preview;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--preview" && i + 1 < argc)
            preview = argv[++i];
        else if (!arg.starts_with("-") && output.empty())
            output = arg;
        else
            return usage();
    }
    if (output.empty() && preview.empty())
        return usage();
    const stdgen::FontCleanup fonts;
    try {
        const auto started = std::chrono::steady_clock::now();
        const stdgen::StandardContent content = stdgen::generateContent();
        if (!output.empty()) {
            const auto archive = stdgen::buildArchive(content);
            writeArchive(archive, output);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("kerbloom-stdgen: %s, %zu bytes, %u entries, %.2f s\n", output.c_str(), archive.size(),
                        stdgen::archiveEntryCount(content.stages.size()), seconds);
        }
        if (!preview.empty())
            stdgen::writePreview(content, preview);
    } catch (const tovi::Error& e) {
        std::fprintf(stderr, "kerbloom-stdgen: %s\n", e.message().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kerbloom-stdgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
