// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/ProjectWriter.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "maker/Project.h"
#include "support/DataStream.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/FileStream.h"
#include "support/ImageHeader.h"

namespace maker {
namespace {

namespace fs = std::filesystem;

std::string relativeTo(const std::string& path, const std::string& folder)
{
    return path.starts_with(folder + "/") ? path.substr(folder.size() + 1) : path;
}

// mkdtemp makes the staging folder for its owner alone; the folder it becomes
// gets the usual permissions.
void giveUsualPermissions(const std::string& folder)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(folder.c_str(), 0777 & ~mask);
}

// The folder itself when it is reached through a link, so that the staging
// folder is made on its file system and every file can be renamed into it.
std::string realFolder(const std::string& folder)
{
    const std::string path = tovi::Dir(folder).path();
    std::error_code failure;
    const fs::path real = fs::canonical(path, failure);
    return failure ? path : real.string();
}

// The file name with the extension its content calls for, when the content
// is a picture whose format the name contradicts: a reopened package holds a
// picture made from x.bmp as PNG data under that name, and a project must not
// call it a BMP file.
std::string nameMatchingContent(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const tovi::ImageFormat format = tovi::probeImage(bytes.data(), bytes.size()).format;
    const tovi::ImageFormat named = tovi::imageFormatByExtension(name);
    const char* extension = nullptr;
    if (format == tovi::ImageFormat::Png && named != tovi::ImageFormat::Png)
        extension = ".png";
    else if (format == tovi::ImageFormat::Jpeg && named != tovi::ImageFormat::Jpeg)
        extension = ".jpg";
    else if (format == tovi::ImageFormat::Bmp && named != tovi::ImageFormat::Bmp)
        extension = ".bmp";
    return extension == nullptr ? name : fs::path(name).replace_extension(extension).string();
}

void moveInto(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw tovi::StreamError(tovi::StreamError::WriteFailed, to, errno);
}

} // namespace

ProjectWriter::ProjectWriter(const std::string& folder, const std::string& projectFile)
    : folder_(realFolder(folder)), projectFile_(projectFile), staging_(folder_),
      pictures_(tovi::Dir(staging_.path() + "/pictures", true).path())
{
}

std::string ProjectWriter::addPicture(const std::string& path)
{
    if (path.empty())
        return path;
    std::vector<uint8_t> bytes;
    try {
        tovi::FileReadStream in(path);
        bytes.resize(in.size());
        tovi::readExact(in, bytes.data(), static_cast<uint32_t>(bytes.size()));
    } catch (const tovi::Error&) {
        return path;
    }
    const std::string copy =
        pictures_ + "/" + names_.add(nameMatchingContent(fs::path(path).filename().string(), bytes));
    tovi::FileWriteStream out(copy);
    out.write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return copy;
}

void ProjectWriter::save(const PackageContents& contents, const std::string& password, const std::string& projectPath)
{
    const fs::path project(tovi::File(projectPath).path());
    ProjectWriter writer(project.parent_path().string(), project.filename().string());
    PackageContents copied = contents;
    copied.titlePath = writer.addPicture(contents.titlePath);
    for (StageRecord& stage : copied.stages)
        stage.picturePath = writer.addPicture(stage.picturePath);
    writer.write(copied, password);
    writer.commit();
}

void ProjectWriter::write(const PackageContents& contents, const std::string& password)
{
    const std::string root = staging_.path();
    tovi::Dir(root + "/messages", true);
    Project project;
    project.title = relativeTo(contents.titlePath, root);
    project.author = contents.author;
    project.password = password;
    for (size_t i = 0; i < contents.stages.size(); ++i) {
        const StageRecord& s = contents.stages[i];
        const std::string stem = "messages/stage" + std::to_string(i + 1);
        const Project::Stage files{relativeTo(s.picturePath, root), stem + "-start.txt", stem + "-clear.txt",
                                   stem + "-picture.txt"};
        writeMessageFile(root + "/" + files.start, s.startMessage);
        writeMessageFile(root + "/" + files.clear, s.clearMessage);
        writeMessageFile(root + "/" + files.pictureMessage, s.pictureMessage);
        project.stages.push_back(files);
    }
    const std::string text = project.render();
    tovi::FileWriteStream out(root + "/" + projectFile_);
    out.write(text.data(), static_cast<uint32_t>(text.size()));
}

std::string ProjectWriter::commit()
{
    const std::string root = staging_.path();
    if (!tovi::Dir(folder_).exists()) {
        tovi::Dir(folder_).parent().create();
        giveUsualPermissions(root);
        moveInto(root, folder_);
        return folder_ + "/" + projectFile_;
    }
    // Every name is checked before the first file moves.
    std::vector<std::string> files;
    std::error_code failure;
    for (fs::recursive_directory_iterator it(root, failure), end; !failure && it != end; it.increment(failure)) {
        const fs::directory_entry& entry = *it;
        const std::string relative = relativeTo(entry.path().string(), root);
        const std::string destination = folder_ + "/" + relative;
        if (entry.is_directory(failure)) {
            tovi::Dir(destination).verify();
            continue;
        }
        tovi::requireRegularOrAbsent(destination);
        files.push_back(relative);
    }
    if (failure)
        throw tovi::StreamError(tovi::StreamError::ReadFailed, root);
    for (const std::string& relative : files) {
        tovi::File(folder_ + "/" + relative, true);
        moveInto(root + "/" + relative, folder_ + "/" + relative);
    }
    return folder_ + "/" + projectFile_;
}

} // namespace maker
