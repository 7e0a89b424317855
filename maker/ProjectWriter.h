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

namespace maker {

class ProjectWriter {
public:
    // FileError 0 when folder exists and is not a directory.
    explicit ProjectWriter(const std::string& folder);

    // Where the pictures are put before commit().
    const std::string& picturesFolder() const { return pictures_; }

    // Writes the message files and project.txt for contents, whose pictures
    // lie in picturesFolder(). password is the project's password line.
    void write(const PackageContents& contents, const std::string& password);

    // Moves everything into the folder, replacing files of the same names;
    // FileError 7 (before anything moves) when one of them is not a regular
    // file. Returns the path of project.txt there.
    std::string commit();

private:
    std::string folder_;
    StagingFolder staging_;
    std::string pictures_;
};

} // namespace maker
