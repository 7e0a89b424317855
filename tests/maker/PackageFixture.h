// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scratch folder with picture files, and helpers that build packages and
// raw archives into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maker/PackageBuilder.h"
#include "maker/PackageContents.h"
#include "support/AirFormat.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/Random.h"
#include "tests/images/ImageFixtures.h"

// What a run of the command line gave.
struct Outcome {
    int code;
    std::string out, err;
};
Outcome runMaker(const std::vector<std::string>& args);

class PackageFixture : public testing::Test {
protected:
    PackageFixture();

    std::string path(const std::string& name) const { return folder_.path() + "/" + name; }
    // Writes a picture file of the standard pattern and returns its path.
    std::string bmp(const std::string& name, int width = 640, int height = 480, int seed = 0,
                    const fixtures::BmpLayout& layout = {});
    std::string png(const std::string& name, int seed = 0);
    std::string jpeg(const std::string& name, int seed = 0);

    static maker::StageRecord stage(const std::string& picture, int n = 1);
    maker::PackagePlan plan(const std::string& title, std::vector<maker::StageRecord> stages,
                            const std::string& password = {}, const std::string& author = "作者");
    void build(const maker::PackagePlan& plan, const std::string& target);
    // Reopens with a password into a fresh folder named after the package.
    maker::PackageContents reopen(const std::string& package, const std::string& password = {});
    // The message of the error the action throws, or "" when it does not.
    template <typename Action>
    static std::string errorOf(Action action)
    {
        try {
            action();
        } catch (const tovi::Error& e) {
            return e.message();
        }
        return {};
    }

    struct RawEntry {
        uint8_t type = tovi::kDataEntry;
        uint8_t subtype = 0;
        std::vector<uint8_t> bytes;
    };
    // An archive of exactly these entries.
    std::string rawArchive(const std::string& name, const std::vector<RawEntry>& entries);
    static RawEntry text(const std::string& cp932);
    static RawEntry manifest(const std::vector<std::string>& strings);

    tovi::Random random_;
    tovi::TempDir folder_{"kerbloom-maker-test"};
};
