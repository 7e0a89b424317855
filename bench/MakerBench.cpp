// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Building a package of 50 stages, measured against the work it cannot avoid:
// from BMP pictures against PNG-encoding those pictures alone, from JPEG
// pictures against copying the files. Refusing pictures, measured against
// accepting one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "maker/PackageBuilder.h"
#include "maker/PictureData.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/Image.h"
#include "support/ImageLoaderJPEG.h"
#include "support/ImageSaverPNG.h"
#include "support/MemStream.h"
#include "support/Random.h"
#include "tests/images/ImageFixtures.h"

namespace {

constexpr int kStages = 50;

// 51 different 640 x 480 pictures (a title and 50 stages) as BMP and JPEG files.
struct Pictures {
    tovi::TempDir folder{"kerbloom-maker-bench"};
    std::vector<std::string> bmp, jpeg;
    std::vector<tovi::Image> decoded;

    Pictures()
    {
        for (int i = 0; i <= kStages; ++i) {
            const std::string stem = folder.path() + "/p" + std::to_string(i);
            bmp.push_back(stem + ".bmp");
            jpeg.push_back(stem + ".jpg");
            fixtures::writeFile(bmp.back(), fixtures::makeBmp(640, 480, {}, i));
            fixtures::writeFile(jpeg.back(), fixtures::makeJpeg(640, 480, {}, i));
            decoded.push_back(fixtures::patternImage(640, 480, i));
        }
    }
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

maker::PackagePlan planOf(const std::vector<std::string>& files)
{
    maker::PackagePlan plan;
    plan.titlePath = files[0];
    plan.author = "bench";
    for (int i = 1; i <= kStages; ++i)
        plan.stages.push_back({files[i], "スタート", "クリア", "画像"});
    return plan;
}

void buildFrom(benchmark::State& state, const std::vector<std::string>& files)
{
    const maker::PackagePlan plan = planOf(files);
    const std::string target = pictures().folder.path() + "/bench.ZUDA";
    tovi::Random random;
    for (auto _ : state)
        maker::PackageBuilder(random).build(plan, target);
}

void BM_BuildFromBmp(benchmark::State& state)
{
    buildFrom(state, pictures().bmp);
}
void BM_BuildFromJpeg(benchmark::State& state)
{
    buildFrom(state, pictures().jpeg);
}

void BM_EncodePngOnly(benchmark::State& state)
{
    for (auto _ : state) {
        for (const tovi::Image& image : pictures().decoded) {
            tovi::MemWriteStream out(8192);
            tovi::ImageSaverPNG(out).save(image);
            benchmark::DoNotOptimize(out.data());
        }
    }
}

void BM_CopyJpegFiles(benchmark::State& state)
{
    const std::string copies = pictures().folder.path() + "/copies/";
    for (auto _ : state) {
        // New files each time, as a build makes a new file each time.
        state.PauseTiming();
        std::filesystem::remove_all(copies);
        std::filesystem::create_directory(copies);
        state.ResumeTiming();
        for (const std::string& file : pictures().jpeg)
            std::filesystem::copy_file(file, copies + std::filesystem::path(file).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

// A picture is judged from its header before anything is decoded: a large
// photograph is refused for less than a picture that suits costs to accept,
// and a small file promising a large picture is refused by the loader before
// it decodes anything.
struct Refusals {
    tovi::TempDir folder{"kerbloom-maker-bench-refusals"};
    std::string photo = folder.path() + "/photo.jpg";
    std::string suits = folder.path() + "/suits.jpg";
    fixtures::Bytes promise = fixtures::withJpegSize(fixtures::makeJpeg(64, 48), 4000, 3000);
    fixtures::Bytes small = fixtures::makeJpeg(640, 480);

    Refusals()
    {
        fixtures::writeFile(photo, fixtures::makeJpeg(6000, 4000));
        fixtures::writeFile(suits, small);
    }
};

Refusals& refusals()
{
    static Refusals r;
    return r;
}

void judge(benchmark::State& state, const std::string& path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(maker::PictureData::judge(path));
}

void BM_RefusePhotograph(benchmark::State& state)
{
    judge(state, refusals().photo);
}
void BM_AcceptPicture(benchmark::State& state)
{
    judge(state, refusals().suits);
}

void decodeJpeg(benchmark::State& state, const fixtures::Bytes& bytes)
{
    for (auto _ : state) {
        tovi::MemReadStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
        tovi::Image image;
        // Limited as the maker limits it.
        tovi::ImageLoaderJPEG loader(in);
        loader.limitSize(maker::PictureData::kWidth, maker::PictureData::kHeight);
        try {
            loader.load(image);
        } catch (const tovi::Error&) {
        }
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_LoaderRefusesAPromise(benchmark::State& state)
{
    decodeJpeg(state, refusals().promise);
}
void BM_LoaderDecodesAPicture(benchmark::State& state)
{
    decodeJpeg(state, refusals().small);
}

BENCHMARK(BM_RefusePhotograph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AcceptPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoaderRefusesAPromise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoaderDecodesAPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildFromBmp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EncodePngOnly)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BuildFromJpeg)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_CopyJpegFiles)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    // Measure the work, not the disk: a build ends with one fsync (tens of
    // milliseconds on this disk) that a plain copy does not do. With TMPDIR set,
    // the files go there instead.
    if (std::filesystem::is_directory("/dev/shm"))
        setenv("TMPDIR", "/dev/shm", 0);
    return kerbloom::bench::runWithRatios(
        argc, argv,
        {{"build of 50 stages from BMP / PNG encoding of the pictures alone", "BM_BuildFromBmp/min_time:2.000",
          "BM_EncodePngOnly/min_time:2.000", 1.2},
         {"build of 50 stages from JPEG / copying the JPEG files", "BM_BuildFromJpeg/min_time:1.000",
          "BM_CopyJpegFiles/min_time:1.000", 2.0},
         {"refusing a 6000 x 4000 photograph / accepting a 640 x 480 picture", "BM_RefusePhotograph",
          "BM_AcceptPicture", 1.0},
         {"loader refusing a small JPEG that promises 4000 x 3000 / decoding a 640 x 480 JPEG",
          "BM_LoaderRefusesAPromise", "BM_LoaderDecodesAPicture", 0.1}});
}
