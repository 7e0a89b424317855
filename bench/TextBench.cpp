// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts and names grow in proportion to their size: converting a message to
// and from the stored form, and extracting a package whose stages share one
// picture name. A message beyond the limit is refused from its size in well
// under a tenth of a second, however large it is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/RatioReporter.h"
#include "content/ArchiveText.h"
#include "maker/PackageReader.h"
#include "maker/Password.h"
#include "maker/Project.h"
#include "support/AirWriter.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/FileStream.h"
#include "support/Random.h"

namespace {

constexpr int64_t kMegabyte = 1 << 20;

// UTF-8 lines of Japanese and ASCII, as long as asked.
std::string messageOf(int64_t bytes)
{
    const std::string line = "ステージの説明 text 12345\n";
    std::string text;
    text.reserve(static_cast<size_t>(bytes + static_cast<int64_t>(line.size())));
    while (static_cast<int64_t>(text.size()) < bytes)
        text += line;
    return text;
}

// The conversion itself knows no limit (its callers check sizes first), so
// texts far beyond it show how the time grows.
void BM_ConvertMessage(benchmark::State& state)
{
    const std::string text = messageOf(state.range(0) * kMegabyte);
    for (auto _ : state) {
        const std::vector<uint8_t> stored = content::encodeText(text, "bench");
        benchmark::DoNotOptimize(content::decodeText(stored));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

struct Folder {
    tovi::TempDir dir{"kerbloom-text-bench"};
    std::string path(const std::string& name) const { return dir.path() + "/" + name; }
};

Folder& folder()
{
    static Folder f;
    return f;
}

// A package of stages whose pictures all carry the name "same.png".
std::string sharedNamePackage(int stages)
{
    const std::string path = folder().path("shared" + std::to_string(stages) + ".ZUDA");
    if (std::filesystem::exists(path))
        return path;
    std::vector<uint8_t> manifest = {0};
    for (int s = 0; s <= stages; ++s)
        for (const char c : std::string("same.png") + '\0')
            manifest.push_back(static_cast<uint8_t>(c));
    const std::vector<uint8_t> picture(64, 0x55);
    const std::vector<uint8_t> text = content::encodeText("m", "bench");
    tovi::Random random;
    tovi::FileWriteStream out(path);
    tovi::AirWriter writer(out, static_cast<uint32_t>(4 * stages + 3), random);
    writer.addData(manifest);
    writer.addPicture(picture.data(), static_cast<uint32_t>(picture.size()), 0);
    writer.addData(text);
    for (int s = 0; s < stages; ++s) {
        writer.addPicture(picture.data(), static_cast<uint32_t>(picture.size()), 0);
        for (int m = 0; m < 3; ++m)
            writer.addData(text);
    }
    writer.finish();
    return path;
}

void BM_ExtractSharedNames(benchmark::State& state)
{
    const std::string package = sharedNamePackage(static_cast<int>(state.range(0)));
    const std::string into = folder().path("extracted");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(into);
        std::filesystem::create_directory(into);
        state.ResumeTiming();
        maker::PackageReader reader(package);
        reader.unlock(maker::Password());
        maker::PackageContents contents;
        reader.extractTo(into, contents);
        benchmark::DoNotOptimize(contents.stages.size());
    }
}

// What a refusal is measured against.
void BM_TenthOfASecond(benchmark::State& state)
{
    for (auto _ : state)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// A 2 GB message file (sparse, so that making it costs nothing).
void BM_RefuseHugeMessageFile(benchmark::State& state)
{
    const std::string path = folder().path("huge.txt");
    std::ofstream(path).put('m');
    std::filesystem::resize_file(path, 2'000'000'000);
    for (auto _ : state) {
        try {
            maker::readMessageFile(path);
            state.SkipWithError("not refused");
        } catch (const tovi::Error&) {
        }
    }
}

// A small package (the message compresses) holding an 8 MB message.
void BM_RefuseHugePackageMessage(benchmark::State& state)
{
    const std::string path = folder().path("huge.ZUDA");
    {
        const std::vector<uint8_t> manifest = {0};
        const std::vector<uint8_t> picture(64, 0x55);
        const std::vector<uint8_t> small = content::encodeText("m", "bench");
        const std::vector<uint8_t> huge = content::encodeText(messageOf(8 * kMegabyte), "bench");
        tovi::Random random;
        tovi::FileWriteStream out(path);
        tovi::AirWriter writer(out, 7, random);
        writer.addData(manifest);
        writer.addPicture(picture.data(), static_cast<uint32_t>(picture.size()), 0);
        writer.addData(small);
        writer.addPicture(picture.data(), static_cast<uint32_t>(picture.size()), 0);
        writer.addData(huge);
        writer.addData(small);
        writer.addData(small);
        writer.finish();
    }
    for (auto _ : state) {
        maker::PackageReader reader(path);
        try {
            reader.verify();
            state.SkipWithError("not refused");
        } catch (const tovi::Error&) {
        }
    }
}

BENCHMARK(BM_ConvertMessage)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractSharedNames)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenthOfASecond)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RefuseHugeMessageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseHugePackageMessage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Measure the work, not the disk.
    if (std::filesystem::is_directory("/dev/shm"))
        setenv("TMPDIR", "/dev/shm", 0);
    return kerbloom::bench::runWithRatios(
        argc, argv,
        {{"converting an 8 MB message / a 1 MB one (linear: 8)", "BM_ConvertMessage/8", "BM_ConvertMessage/1", 2 * 8.0},
         {"extracting 20,000 stages sharing a name / 1,000 (linear: 20)", "BM_ExtractSharedNames/20000",
          "BM_ExtractSharedNames/1000", 2 * 20.0},
         {"refusing a 2 GB message file / a tenth of a second", "BM_RefuseHugeMessageFile",
          "BM_TenthOfASecond/iterations:3", 1.0},
         {"refusing a package's 8 MB message / a tenth of a second", "BM_RefuseHugePackageMessage",
          "BM_TenthOfASecond/iterations:3", 1.0}});
}
