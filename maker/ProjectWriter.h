// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a project (project.txt, its message files and its pictures) into a
// folder so that it arrives whole or not at all: everything is made in a
// staging folder beside the target and moved in only when complete, so a
// failure on the way leaves the target folder as it was.
//
//   FOLDER/project.txt
//   FOLDER/pictures/…             the title and stage pictures
//   FOLDER/messages/stageN-start.txt, -clear.txt, -picture.txt
#include <string>

#include "maker/PackageContents.h"
#include "maker/StagingFolder.h"
#include "maker/UniqueNameSet.h"

namespace maker {

class ProjectWriter {
public:
    static constexpr const char* kProjectFile = "project.txt";

    // FileError::NotDirectory when folder exists and is not a directory.
    explicit ProjectWriter(const std::string& folder, const std::string& projectFile = kProjectFile);

    // Where the pictures are put before commit().
    const std::string& picturesFolder() const { return pictures_; }

    // Copies a picture into picturesFolder() under a name of its own, its
    // extension made to match its content, and returns the copy's path; a
    // file that cannot be read keeps its path, so that unfinished work is
    // kept as it is.
    std::string addPicture(const std::string& path);

    // The whole of a save: contents' pictures copied, messages and the
    // project file written, everything moved into the project file's folder.
    static void save(const PackageContents& contents, const std::string& password, const std::string& projectPath);

    // Writes the message files and project.txt for contents, whose pictures
    // lie in picturesFolder(). password is the project's password line.
    void write(const PackageContents& contents, const std::string& password);

    // Moves everything into the folder, replacing files of the same names;
    // FileError::NotFile (before anything moves) when one of them is not a regular
    // file. Returns the path of the project file there.
    std::string commit();

private:
    std::string folder_;
    std::string projectFile_;
    StagingFolder staging_;
    std::string pictures_;
    UniqueNameSet names_;
};

} // namespace maker
