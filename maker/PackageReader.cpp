// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PackageReader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "content/ArchiveText.h"
#include "content/EntryLayout.h"
#include "content/Manifest.h"
#include "content/PasswordVerifier.h"
#include "maker/PackageBuilder.h"
#include "maker/Password.h"
#include "maker/PictureData.h"
#include "maker/PictureLoadError.h"
#include "maker/UniqueNameSet.h"
#include "support/Cp932.h"
#include "support/DataStream.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/FileStream.h"

namespace maker {
namespace {

// The longest file name the file system takes.
constexpr size_t kLongestFileName = 255;

// Strips leading and trailing ASCII whitespace: for "  a.png\r\n", first is 2 and the last kept
// index is 6, so the length is 5 and the result is "a.png".
std::string trimmed(const std::string& text)
{
    const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    // An empty or all-whitespace text gives an empty string, which plainFileName then refuses.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The UTF-8 name when the recorded CP932 name is a plain file name.
std::optional<std::string> plainFileName(const std::string& recorded)
{
    std::optional<std::string> name = tovi::cp932ToUtf8(recorded);
    // A name that does not convert from CP932, or is empty, ".", ".." or longer than
    // kLongestFileName UTF-8 bytes, yields nullopt.
    if (!name || name->empty() || *name == "." || *name == ".." || name->size() > kLongestFileName)
        return std::nullopt;
    // Separators and control characters are refused, so the name can only name a file directly
    // inside the target folder.
    const bool unsafe = std::any_of(name->begin(), name->end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
    if (unsafe)
        return std::nullopt;
    return name;
}

} // namespace

PackageReader::PackageReader(const std::string& path) : path_(path)
{
    open(std::make_unique<tovi::FileReadStream>(path));
}

PackageReader::PackageReader(std::unique_ptr<tovi::DataReadStream> stream, const std::string& displayPath)
    : path_(displayPath)
{
    open(std::move(stream));
}

std::string PackageReader::damagedMessage() const
{
    return "データが正しくありません。\n\n" + path_;
}

template <typename Step>
auto PackageReader::translated(Step step) const
{
    // An AirError raised in step becomes the damaged-package Error with this package's path; other
    // exceptions and the step's result pass through.
    try {
        return step();
    } catch (const tovi::AirError&) {
        throw tovi::Error(damagedMessage());
    }
}

void PackageReader::open(std::unique_ptr<tovi::DataReadStream> stream)
{
    translated([&] {
        archive_.open(std::move(stream));
        const uint32_t n = archive_.count();
        // An entry count that does not divide into whole stages, or that holds no stage, counts as
        // a damaged archive.
        if (!content::holdsWholeStages(content::kAddOnBaseIndex, n) ||
            content::stageCountOf(content::kAddOnBaseIndex, n) == 0)
            throw tovi::AirError(tovi::AirError::Damaged);
        // Entry 0 is read now so passwordField and hasPassword work before unlock; its names are
        // consumed later, one per extracted picture.
        manifest_ = std::make_unique<content::ManifestReader>(archive_.read(0));
    });
}

bool PackageReader::unlock(const Password& typed)
{
    std::optional<std::string> bytes = tovi::utf8ToCp932(typed.text());
    // A typed password that CP932 cannot hold never matches, so unlocked_ becomes false without
    // any comparison.
    unlocked_ = bytes && content::passwordMatches(*bytes, passwordField());
    if (bytes)
        Password::wipe(*bytes);
    return unlocked_;
}

void PackageReader::extractTo(const std::string& folder, PackageContents& contents)
{
    // Calling without a successful unlock is a programming error, so it throws logic_error rather
    // than an Error for the user.
    if (!unlocked_)
        throw std::logic_error("PackageReader::extractTo before a successful unlock");
    const std::string directory = tovi::Dir(folder).path();
    load(&directory, contents);
}

void PackageReader::verify()
{
    PackageContents ignored;
    // With no folder, load reads and checks every entry but writes nothing; the filled contents
    // are discarded.
    load(nullptr, ignored);
}

void PackageReader::load(const std::string* folder, PackageContents& contents)
{
    // Names start fresh on each load, so a second extraction does not treat the first one's names
    // as taken.
    usedNames_ = UniqueNameSet();
    translated([&] {
        constexpr int base = content::kAddOnBaseIndex;
        const auto entry = [](uint32_t stage, content::StageEntry part) {
            return static_cast<uint32_t>(content::stageEntry(base, static_cast<int>(stage), part));
        };
        // The title must come before the stages: extractPicture takes names from the manifest in
        // order, and the manifest lists the title name first, then one name per stage.
        contents.titlePath = extractPicture(base + content::kTitlePictureOffset, "title", "タイトル画像", folder);
        contents.author = text(base + content::kCreditOffset, "作者名", PackageBuilder::kAuthorLimit);
        // One line of the staff roll and of the project file extract writes.
        if (contents.author.find_first_of("\r\n") != std::string::npos)
            throw tovi::AirError(tovi::AirError::Damaged);
        // Contents grows one stage at a time, so after a failure it keeps the stages already
        // loaded.
        for (uint32_t s = 0; s < stageCount(); ++s) {
            StageRecord stage;
            const std::string number = std::to_string(s + 1);
            stage.picturePath = extractPicture(entry(s, content::stagePicture), "stage_" + number,
                                               "ステージ" + number + "の画像", folder);
            stage.startMessage = text(entry(s, content::startMessage), content::stageMessageName(s, 0));
            stage.clearMessage = text(entry(s, content::clearMessage), content::stageMessageName(s, 1));
            stage.pictureMessage = text(entry(s, content::pictureMessage), content::stageMessageName(s, 2));
            contents.stages.push_back(std::move(stage));
        }
    });
}

void PackageReader::checkPicture(uint32_t index, const std::vector<uint8_t>& data, const std::string& field) const
{
    try {
        // A PictureLoadError becomes the damaged-package message naming the field, its entry index
        // and the cause.
        PictureData::checkStored(data, field);
    } catch (const PictureLoadError& e) {
        throw tovi::Error(damagedMessage() + "\n" + field + " (エントリ " + std::to_string(index) +
                          ") が読み込めません: " + e.cause());
    }
}

std::string PackageReader::extractPicture(uint32_t index, const std::string& fallback, const std::string& field,
                                          const std::string* folder)
{
    if (index >= archive_.count())
        throw tovi::AirError(tovi::AirError::BadIndex);
    const tovi::AirRecord& record = archive_.record(index);
    // Only picture entries of subtype 0 or 1 are accepted; subtype 1 gets a .jpg fallback name and
    // subtype 0 a .png one.
    if (record.type != tovi::kPictureEntry || record.subtype > 1)
        throw tovi::AirError(tovi::AirError::Damaged);
    const std::vector<uint8_t> data = archive_.read(index, true);
    checkPicture(index, data, field);
    // When only verifying, no manifest name is taken and no file is written.
    if (folder == nullptr)
        return {};
    const std::optional<std::string> recorded = plainFileName(trimmed(manifest_->nextName()));
    const std::string wanted = recorded.value_or(fallback + (record.subtype == 1 ? ".jpg" : ".png"));
    // add gives back the name to use, which can differ from wanted when an earlier picture of this
    // package already took it.
    const std::string name = usedNames_.add(wanted);
    const std::string path = *folder + (folder->ends_with('/') ? "" : "/") + name;
    tovi::FileWriteStream out(path);
    out.write(data.data(), static_cast<uint32_t>(data.size()));
    out.close();
    return path;
}

std::string PackageReader::text(uint32_t index, const std::string& field, uint64_t limit) const
{
    if (index >= archive_.count())
        throw tovi::AirError(tovi::AirError::BadIndex);
    const tovi::AirRecord& record = archive_.record(index);
    if (record.type != tovi::kDataEntry)
        throw tovi::AirError(tovi::AirError::WrongType);
    // Refused from the directory, before a byte is unpacked; the size counts
    // the NUL.
    content::requireTextSize(field, record.size == 0 ? 0 : record.size - 1, limit);
    std::optional<std::string> decoded = content::decodeText(archive_.read(index));
    // Text that decodeText rejects is reported as damage, which the translated wrapper in load
    // turns into the damaged-package message.
    if (!decoded)
        throw tovi::AirError(tovi::AirError::Damaged);
    return *std::move(decoded);
}

} // namespace maker
