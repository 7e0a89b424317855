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
};

} // namespace maker
