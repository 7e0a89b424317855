// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The project file of the command line: what a package is built from, as
// "key = value" lines in UTF-8.
//
//   # comment
//   title = title.png
//   author = 作者名
//   password = prompt            (none | prompt | file:PATH | env:NAME)
//   [stage]
//   picture = stage1.jpg
//   start = stage1-start.txt     (message files, UTF-8)
//   clear = stage1-clear.txt
//   picture-message = stage1-picture.txt
//
// Relative paths are taken from the project file's folder.
#include <string>
#include <vector>

#include "maker/PackageContents.h"

namespace maker {

class Project {
public:
    struct Stage {
        std::string picture;
        std::string start;
        std::string clear;
        std::string pictureMessage;
    };

    std::string title;
    std::string author;
    std::string password; // empty: not given
    std::vector<Stage> stages;

    // Throws Error naming the line of a mistake.
    static Project parse(const std::string& text, const std::string& fileName);
    static Project load(const std::string& path);
    std::string render() const;

    // The pictures and messages the project names, as the maker's stage list:
    // relative paths taken from folder (the project file's), message files
    // read.
    PackageContents contents(const std::string& folder) const;
};

// The folder a file lies in, as a full path.
std::string folderOf(const std::string& path);

// A message file: UTF-8; a leading byte-order mark and the one line break an
// editor ends a file with are not part of the message.
std::string readMessageFile(const std::string& path);
void writeMessageFile(const std::string& path, const std::string& message);

} // namespace maker
