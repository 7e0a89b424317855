// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/addon/PackageFiles.h"

#include <filesystem>
#include <fstream>

#include "maker/PackageBuilder.h"
#include "support/Air.h"
#include "support/AirWriter.h"
#include "support/FileStream.h"
#include "tests/images/ImageFixtures.h"

namespace kerbloom::test {

// Writes the one picture file that build() uses for the title and for every stage.
PackageFiles::PackageFiles(std::string folder) : folder_(std::move(folder)), picturePath_(folder_ + "/picture.png")
{
    fixtures::writeFile(picturePath_, pngPicture());
}

std::vector<uint8_t> PackageFiles::pngPicture()
{
    return fixtures::makePng(640, 480);
}

// Every stage uses the same picture and texts numbered from 1. A stage count of zero or less gives
// a plan with no stages.
std::string PackageFiles::build(const std::string& name, const std::string& password, int stages,
                                const std::string& author)
{
    // The stage list starts empty and is filled by the loop.
    maker::PackagePlan plan{maker::Password(password), picturePath_, author, {}};
    for (int s = 1; s <= stages; ++s) {
        const std::string n = std::to_string(s);
        plan.stages.push_back({picturePath_, "スタート" + n, "クリア" + n, "画像" + n});
    }
    const std::string path = folder_ + "/" + name;
    // All builds share random_, so each archive draws fresh values from one generator.
    maker::PackageBuilder(random_).build(plan, path);
    return path;
}

// Entries are written in the order given. The writer is told the count before the first entry, so
// that count and the entries added must agree when finish() is called.
std::string PackageFiles::raw(const std::string& name, const std::vector<Entry>& entries)
{
    const std::string path = folder_ + "/" + name;
    tovi::FileWriteStream out(path);
    tovi::AirWriter writer(out, static_cast<uint32_t>(entries.size()), random_);
    for (const Entry& e : entries) {
        // Only type 0 is written as data. Every other type is written as a picture with its
        // subtype.
        if (e.type == tovi::kDataEntry)
            writer.addData(e.bytes);
        else
            writer.addPicture(e.bytes.data(), static_cast<uint32_t>(e.bytes.size()), e.subtype);
    }
    writer.finish();
    return path;
}

// Type stays at its default of 0 (data). The zero byte is added after the bytes as given, with no
// conversion.
PackageFiles::Entry PackageFiles::text(const std::string& cp932)
{
    Entry e;
    e.bytes.assign(cp932.begin(), cp932.end());
    e.bytes.push_back(0);
    return e;
}

void PackageFiles::damageEntry(const std::string& path, uint32_t index)
{
    // The archive is read in its own block, so its stream is closed before the file is reopened
    // for writing.
    uint32_t lastByte = 0;
    {
        tovi::FileReadStream in(path);
        const tovi::Air archive(in);
        const tovi::AirRecord& record = archive.record(index);
        // This is the entry's last stored byte. For example, offset 100 with 20 stored bytes gives
        // byte 119.
        lastByte = record.offset + tovi::storedLength(record) - 1;
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(lastByte);
    const char original = static_cast<char>(file.get());
    file.seekp(lastByte);
    // 0x5A is not zero, so XOR always changes the byte.
    file.put(static_cast<char>(original ^ 0x5A));
}

void PackageFiles::truncate(const std::string& path, uint32_t size)
{
    // Cuts the file to this size, or pads it with zero bytes if it is shorter.
    std::filesystem::resize_file(path, size);
}

bool isOpen(const std::string& path)
{
    // canonical() throws if the file does not exist, so it can only be asked about existing files.
    const std::filesystem::path wanted = std::filesystem::canonical(path);
    // Each entry in /proc/self/fd is a link to a file the process has open. This is specific to
    // Linux.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // When a link cannot be read, the call fills error and returns an empty path, which never
        // matches.
        if (std::filesystem::read_symlink(fd.path(), error) == wanted)
            return true;
    }
    return false;
}

} // namespace kerbloom::test
