// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PackageBuilder.h"

#include <cstdint>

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

void addPicture(tovi::AirWriter& writer, const std::string& path, const std::string& field)
{
    const PictureData picture = PictureData::fromFile(path, field);
    writer.addPicture(picture.bytes.data(), static_cast<uint32_t>(picture.bytes.size()), picture.subtype);
}

} // namespace

PackageBuilder::PackageBuilder(tovi::Random& random) : random_(random) {}

void PackageBuilder::build(const PackagePlan& plan, const std::string& target, const Progress& progress)
{
    const size_t pictures = plan.stages.size() + 1;
    const auto report = [&](size_t done) {
        if (progress)
            progress(done, pictures);
    };
    PreparedTexts texts = prepare(plan, failedStage_);
    // Last, so that a mistake elsewhere does not cost the hashing time.
    texts.manifest.passwordField = passwordField(plan.password);
    ReplacingFile file(target);
    tovi::FileWriteStream out(file.workPath());
    const uint32_t count =
        content::dataSetEntryCount(content::kAddOnBaseIndex, static_cast<uint32_t>(plan.stages.size()));
    tovi::AirWriter writer(out, count, random_);
    writer.addData(texts.manifest.encode());
    addPicture(writer, plan.titlePath, kTitleField);
    report(1);
    writer.addData(texts.author);
    for (size_t i = 0; i < plan.stages.size(); ++i) {
        failedStage_ = i;
        addPicture(writer, plan.stages[i].picturePath, stageField(i, "画像"));
        report(i + 2);
        for (const Bytes& message : texts.stages[i].messages)
            writer.addData(message);
    }
    failedStage_.reset();
    writer.finish();
    out.flush();
    out.close();
    file.commit();
}

void PackageBuilder::check(const PackagePlan& plan)
{
    prepare(plan, failedStage_);
    checkPassword(plan.password);
    PictureData::fromFile(plan.titlePath, kTitleField);
    for (size_t i = 0; i < plan.stages.size(); ++i) {
        failedStage_ = i;
        PictureData::fromFile(plan.stages[i].picturePath, stageField(i, "画像"));
    }
    failedStage_.reset();
}

} // namespace maker
