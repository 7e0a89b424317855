// Building a package of 50 stages, measured against the work it cannot avoid:
// from BMP pictures against PNG-encoding those pictures alone, from JPEG
// pictures against copying the files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "maker/PackageBuilder.h"
#include "support/File.h"
#include "support/Image.h"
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
          "BM_CopyJpegFiles/min_time:1.000", 2.0}});
}
