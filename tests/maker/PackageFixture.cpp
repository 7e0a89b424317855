// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/maker/PackageFixture.h"

#include <sstream>

#include "maker/CommandLine.h"
#include "maker/PackageReader.h"
#include "maker/Password.h"
#include "support/AirWriter.h"
#include "support/FileStream.h"

PackageFixture::PackageFixture() = default;

std::string PackageFixture::bmp(const std::string& name, int width, int height, int seed,
                                const fixtures::BmpLayout& layout)
{
    // makeBmp takes the layout before the seed. The file goes into the scratch folder and its full
    // path is returned, so a test can hand it straight to stage() or plan().
    fixtures::writeFile(path(name), fixtures::makeBmp(width, height, layout, seed));
    return path(name);
}

std::string PackageFixture::png(const std::string& name, int seed)
{
    // PNG and JPEG pictures are always 640×480 with the default layout; only the seed changes
    // their pixels.
    fixtures::writeFile(path(name), fixtures::makePng(640, 480, {}, seed));
    return path(name);
}

std::string PackageFixture::jpeg(const std::string& name, int seed)
{
    fixtures::writeFile(path(name), fixtures::makeJpeg(640, 480, {}, seed));
    return path(name);
}

maker::StageRecord PackageFixture::stage(const std::string& picture, int n)
{
    const std::string s = std::to_string(n);
    // Each message carries n so stages can be told apart after reopening. The start message holds
    // a newline so that its conversion to CRLF on storing is exercised.
    return {picture, "スタート" + s + "\n二行目", "クリア" + s, "画像" + s};
}

maker::PackagePlan PackageFixture::plan(const std::string& title, std::vector<maker::StageRecord> stages,
                                        const std::string& password, const std::string& author)
{
    // The tests treat an empty password string as a package without a password.
    return {maker::Password(password), title, author, std::move(stages)};
}

void PackageFixture::build(const maker::PackagePlan& plan, const std::string& target)
{
    // The builder uses the fixture's own random_, so every build in a test shares one generator.
    maker::PackageBuilder(random_).build(plan, target);
}

maker::PackageContents PackageFixture::reopen(const std::string& package, const std::string& password)
{
    // Reopening unlocks before it extracts anything, so a wrong password throws the reader's
    // mismatch message and writes no files.
    maker::PackageReader reader(package);
    if (!reader.unlock(maker::Password(password)))
        throw tovi::Error(maker::PackageReader::kPasswordMismatch);
    // Pictures are extracted to the package path plus ".d", which is why tests expect paths such
    // as out.ZUDA.d/title.jpg.
    const tovi::Dir into(package + ".d", true);
    maker::PackageContents contents;
    reader.extractTo(into.path(), contents);
    return contents;
}

std::string PackageFixture::rawArchive(const std::string& name, const std::vector<RawEntry>& entries)
{
    tovi::FileWriteStream out(path(name));
    // The writer is given the entry count before any entry is added, taken from entries.size(), so
    // the archive holds exactly these entries.
    tovi::AirWriter writer(out, static_cast<uint32_t>(entries.size()), random_);
    for (const RawEntry& e : entries) {
        // A data entry is stored as its bytes; any other type is added as a picture with the
        // entry's subtype.
        if (e.type == tovi::kDataEntry)
            writer.addData(e.bytes);
        else
            writer.addPicture(e.bytes.data(), static_cast<uint32_t>(e.bytes.size()), e.subtype);
    }
    writer.finish();
    return path(name);
}

PackageFixture::RawEntry PackageFixture::text(const std::string& cp932)
{
    RawEntry e;
    e.bytes.assign(cp932.begin(), cp932.end());
    // A single NUL ends the text, the way the tests expect stored texts to end.
    e.bytes.push_back(0);
    return e;
}

PackageFixture::RawEntry PackageFixture::manifest(const std::vector<std::string>& strings)
{
    RawEntry e;
    for (const std::string& s : strings) {
        e.bytes.insert(e.bytes.end(), s.begin(), s.end());
        // Every string, including an empty one, ends with a NUL, so manifestOf in the tests splits
        // the bytes back into the same list.
        e.bytes.push_back(0);
    }
    return e;
}

Outcome runMaker(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    // The exit code and both streams are captured in memory, so nothing reaches the real console.
    const int code = maker::runCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}
