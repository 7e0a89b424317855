// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PackageBuilder.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>

#include "content/ArchiveText.h"
#include "content/EntryLayout.h"
#include "content/Manifest.h"
#include "content/PasswordVerifier.h"
#include "maker/PictureData.h"
#include "maker/ReplacingFile.h"
#include "maker/UniqueNameSet.h"
#include "support/AirWriter.h"
#include "support/Cp932.h"
#include "support/Error.h"
#include "support/FileStream.h"
#include "support/Random.h"

namespace maker {
namespace {

using Bytes = std::vector<uint8_t>;

struct StageTexts {
    Bytes messages[3];
};

// Everything of a package but its pictures, checked and converted.
struct PreparedTexts {
    content::Manifest manifest;
    Bytes author;
    std::vector<StageTexts> stages;
};

std::string stageField(size_t index, const std::string& what)
{
    return "ステージ" + std::to_string(index + 1) + "の" + what;
}

std::string fileNameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a picture is listed under; a name CP932 cannot hold is left empty,
// so that reopening gives the picture its generated name.
std::string recordedName(const std::string& path)
{
    return tovi::utf8ToCp932(fileNameOf(path)).value_or(std::string());
}

// The password's CP932 bytes, checked; the caller wipes them.
std::string passwordBytes(const Password& password)
{
    std::string bytes = content::toCp932(password.text(), "編集パスワード");
    if (bytes.size() > PackageBuilder::kPasswordLimit) {
        Password::wipe(bytes);
        throw tovi::Error("編集パスワードが長すぎます(20バイトまで)。");
    }
    return bytes;
}

std::string passwordField(const Password& password)
{
    if (password.empty())
        return {};
    std::string bytes = passwordBytes(password);
    std::string verifier = content::makeVerifier(bytes);
    Password::wipe(bytes);
    return verifier;
}

void checkPassword(const Password& password)
{
    if (password.empty())
        return;
    std::string bytes = passwordBytes(password);
    Password::wipe(bytes);
}

Bytes authorText(const std::string& author)
{
    const std::string text = author.empty() ? std::string("不明") : author;
    // The credit is one line of the staff roll and of a project file.
    if (text.find_first_of("\r\n") != std::string::npos)
        throw tovi::Error("作者名に改行は使えません。");
    Bytes bytes = content::encodeText(text, "作者名");
    if (bytes.size() - 1 > PackageBuilder::kAuthorLimit)
        throw tovi::Error("作者名が長すぎます(18バイトまで)。");
    return bytes;
}

StageTexts stageTexts(const StageRecord& stage, size_t index)
{
    if (stage.picturePath.empty())
        throw tovi::Error(stageField(index, "画像ファイルが指定されていません。"));
    const std::string* messages[3] = {&stage.startMessage, &stage.clearMessage, &stage.pictureMessage};
    StageTexts texts;
    for (int i = 0; i < 3; ++i) {
        const std::string field = content::stageMessageName(index, i);
        if (messages[i]->empty())
            throw tovi::Error(field + "が指定されていません。");
        texts.messages[i] = content::encodeText(*messages[i], field);
        content::requireTextSize(field, texts.messages[i].size() - 1);
    }
    return texts;
}

// Everything but the password field; stage tells which stage is being
// looked at.
PreparedTexts prepare(const PackagePlan& plan, std::optional<size_t>& stage)
{
    if (plan.titlePath.empty())
        throw tovi::Error("タイトル画像が指定されていません。");
    if (plan.stages.empty())
        throw tovi::Error("データが1つも指定されていません。");
    PreparedTexts prepared;
    prepared.author = authorText(plan.author);
    prepared.manifest.titleName = recordedName(plan.titlePath);
    UniqueNameSet names(prepared.manifest.titleName);
    for (size_t i = 0; i < plan.stages.size(); ++i) {
        stage = i;
        prepared.stages.push_back(stageTexts(plan.stages[i], i));
        const std::string name = recordedName(plan.stages[i].picturePath);
        prepared.manifest.stageNames.push_back(name.empty() ? name : names.add(name));
    }
    stage.reset();
    return prepared;
}

const char* const kTitleField = "タイトル画像";

void addPicture(tovi::AirWriter& writer, const PictureData& picture)
{
    writer.addPicture(picture.bytes.data(), static_cast<uint32_t>(picture.bytes.size()), picture.subtype);
}

// Starts the generator from the package's content, so that the same project
// gives the same scramble bytes and so the same package every time. The
// password field is left out: its verifier has a salt of its own, the one
// thing that differs between two builds with a password.
void seedFromContent(tovi::Random& random, const PreparedTexts& texts, const std::vector<PictureData>& pictures)
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    const auto add = [&](const uint8_t* bytes, uint64_t size) {
        // Each part led by its length, so no two contents run together alike.
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&size), sizeof size);
        crypto_generichash_update(&state, bytes, size);
    };
    content::Manifest names = texts.manifest;
    names.passwordField.clear();
    const Bytes manifest = names.encode();
    add(manifest.data(), manifest.size());
    add(texts.author.data(), texts.author.size());
    for (const StageTexts& stage : texts.stages)
        for (const Bytes& message : stage.messages)
            add(message.data(), message.size());
    for (const PictureData& picture : pictures) {
        add(&picture.subtype, 1);
        add(picture.bytes.data(), picture.bytes.size());
    }
    uint8_t hash[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&state, hash, sizeof hash);
    uint32_t time = 0;
    std::memcpy(&time, hash, sizeof time);
    size_t next = 0;
    // The generator takes bits 1 to 8 of each value it is given.
    random.seed(time, [&] { return static_cast<int>(hash[next++ % sizeof hash]) << 1; });
}

} // namespace

std::vector<PictureData> PackageBuilder::loadPictures(const PackagePlan& plan, const Progress& progress)
{
    const size_t total = plan.stages.size() + 1;
    std::vector<PictureData> pictures;
    pictures.push_back(PictureData::fromFile(plan.titlePath, kTitleField));
    if (progress)
        progress(1, total);
    for (size_t i = 0; i < plan.stages.size(); ++i) {
        failedStage_ = i;
        pictures.push_back(PictureData::fromFile(plan.stages[i].picturePath, stageField(i, "画像")));
        if (progress)
            progress(i + 2, total);
    }
    failedStage_.reset();
    return pictures;
}

PackageBuilder::PackageBuilder(tovi::Random& random) : random_(random) {}

void PackageBuilder::build(const PackagePlan& plan, const std::string& target, const Progress& progress)
{
    PreparedTexts texts = prepare(plan, failedStage_);
    const std::vector<PictureData> pictures = loadPictures(plan, progress);
    seedFromContent(random_, texts, pictures);
    // Last, so that a mistake elsewhere does not cost the hashing time.
    texts.manifest.passwordField = passwordField(plan.password);
    ReplacingFile file(target);
    file.writeWith([&] {
        tovi::FileWriteStream out(file.workPath());
        const uint32_t count =
            content::dataSetEntryCount(content::kAddOnBaseIndex, static_cast<uint32_t>(plan.stages.size()));
        tovi::AirWriter writer(out, count, random_);
        writer.addData(texts.manifest.encode());
        addPicture(writer, pictures[0]);
        writer.addData(texts.author);
        for (size_t i = 0; i < plan.stages.size(); ++i) {
            addPicture(writer, pictures[i + 1]);
            for (const Bytes& message : texts.stages[i].messages)
                writer.addData(message);
        }
        writer.finish();
        out.flush();
        out.close();
    });
    file.commit();
}

void PackageBuilder::check(const PackagePlan& plan)
{
    prepare(plan, failedStage_);
    checkPassword(plan.password);
    loadPictures(plan, {});
}

} // namespace maker
