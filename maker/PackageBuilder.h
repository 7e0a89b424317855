// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Builds an add-on package from a title picture, an author, an optional edit
// password and a stage list. Every check that needs no picture runs before
// anything is written; the package is written beside the target and put in
// its place only when complete, so a failed build leaves an existing file of
// that name as it was and no partial file behind. The scramble bytes come
// from the generator seeded by the package's content, so a project builds
// to the same bytes every time (but for a password verifier's salt).
//
// Confirmations (an empty password, an empty author) are the caller's: an
// empty password builds a package without one, an empty author is stored as
// "不明".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "maker/Password.h"
#include "maker/PictureData.h"
#include "maker/StageRecord.h"

namespace tovi {
class Random;
}

namespace maker {

struct PackagePlan {
    Password password;
    std::string titlePath;
    std::string author;
    std::vector<StageRecord> stages;
};

class PackageBuilder {
public:
    // The longest password and author name, in CP932 bytes.
    static constexpr size_t kPasswordLimit = 20;
    static constexpr size_t kAuthorLimit = 18;

    explicit PackageBuilder(tovi::Random& random);

    // Told after each picture has been read and checked: pictures done and
    // pictures in all (the title and one per stage). It may throw to abandon
    // the build, which then leaves nothing behind, like any other failure.
    using Progress = std::function<void(size_t done, size_t total)>;

    // Throws the Error family with the message to show; see PictureData for the
    // picture messages.
    void build(const PackagePlan& plan, const std::string& target, const Progress& progress = {});
    // Every check of a build, pictures included, without writing anything.
    void check(const PackagePlan& plan);

    // After a failed build or check: the stage (counted from 0) at fault,
    // when the fault was a stage's.
    std::optional<size_t> failedStage() const { return failedStage_; }

private:
    // Every picture, checked and ready, the title first.
    std::vector<PictureData> loadPictures(const PackagePlan& plan, const Progress& progress);

    tovi::Random& random_;
    std::optional<size_t> failedStage_;
};

} // namespace maker
