// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/Project.h"

#include <map>
#include <optional>
#include <set>

#include "content/ArchiveText.h"
#include "support/DataStream.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/FileStream.h"

namespace maker {
namespace {

// Strips spaces, tabs and carriage returns from both ends, so a file saved with CRLF line ends
// reads like one with LF ends, and a line of only such characters becomes empty and is skipped as
// a blank line.
std::string trimmed(const std::string& text)
{
    const char* space = " \t\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Built once for each line of parse with the file name and the 1-based line number; fail() throws
// with that place in front, e.g. "プロジェクトファイル p.txt の 3 行目: " followed by the fault.
class LineError {
public:
    LineError(const std::string& fileName, int line) : where_(fileName + " の " + std::to_string(line) + " 行目: ") {}
    [[noreturn]] void fail(const std::string& what) const
    {
        throw tovi::Error("プロジェクトファイル " + where_ + what);
    }

private:
    std::string where_;
};

// Each key of the file once, for reading, checking and writing.
template <typename Record>
struct Field {
    const char* key;
    // A pointer to member lets one table serve either record type: record.*member reaches the
    // string in a given Project or Stage.
    std::string Record::*member;
};

// Keys before the first [stage] line; none is required, and render writes them in this order.
const Field<Project> kProjectFields[] = {
    {"title", &Project::title},
    {"author", &Project::author},
    {"password", &Project::password},
};

// Keys of each stage; checkComplete requires every one of them, and render writes them in this
// order.
const Field<Project::Stage> kStageFields[] = {
    {"picture", &Project::Stage::picture},
    {"start", &Project::Stage::start},
    {"clear", &Project::Stage::clear},
    {"picture-message", &Project::Stage::pictureMessage},
};

// Exact, case-sensitive match on the trimmed key. A stage key used before the first [stage] line,
// or a project key inside a stage, finds nothing here, so parse reports it as unknown.
template <typename Record, size_t N>
std::string* fieldOf(Record& record, const Field<Record> (&fields)[N], const std::string& key)
{
    for (const Field<Record>& field : fields)
        if (key == field.key)
            return &(record.*field.member);
    return nullptr;
}

// number is 1-based, and only the first empty field in table order is reported: a stage with only
// picture and start is refused for clear.
void checkComplete(const Project::Stage& stage, size_t number, const std::string& fileName)
{
    for (const Field<Project::Stage>& field : kStageFields) {
        if ((stage.*field.member).empty())
            throw tovi::Error("プロジェクトファイル " + fileName + " のステージ" + std::to_string(number) + "に " +
                              field.key + " がありません。");
    }
}

// A value stays one value on one line: a line break would end it and start
// a line of its own, which the file's reader takes for a key of its own.
std::string line(const char* key, const std::string& value)
{
    if (value.find_first_of("\r\n") != std::string::npos)
        throw tovi::Error(std::string("プロジェクトファイルの ") + key + " に改行は書けません。");
    // The spaces around the equals sign are only for looks: parse trims both sides, so leading or
    // trailing spaces of a value do not survive a round trip.
    return std::string(key) + " = " + value + "\n";
}

// A folder or a special file is named as what it is, not as a failed open.
tovi::FileReadStream openRegular(const std::string& path)
{
    tovi::requireRegularOrAbsent(path);
    return tovi::FileReadStream(path);
}

std::string wholeFile(tovi::FileReadStream& in)
{
    // The buffer is sized from the stream and filled in one read, so an empty file gives an empty
    // string.
    std::string text(in.size(), '\0');
    tovi::readExact(in, text.data(), static_cast<uint32_t>(text.size()));
    return text;
}

std::string resolved(const std::string& path, const std::string& folder)
{
    // Only a leading slash counts as absolute; "a.jpg" in "/home/u/p" becomes "/home/u/p/a.jpg".
    return path.starts_with('/') ? path : folder + "/" + path;
}

} // namespace

Project Project::parse(const std::string& text, const std::string& fileName)
{
    Project project;
    std::set<std::string> keys; // of the part being read: the project, then each stage
    size_t start = 0;
    // The loop runs while start <= size, so a last line without a line break is still read. For "a
    // = b\n" (6 bytes) the first pass ends at 5 and sets start to 6; the second finds no break,
    // reads an empty line, skips it and leaves start at 7.
    for (int number = 1; start <= text.size(); ++number) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        const LineError error(fileName, number);
        // Only a line that begins with '#' after trimming is a comment; a '#' later on belongs to
        // the value.
        if (line.empty() || line.starts_with('#'))
            continue;
        // Every later key belongs to the new stage, and clearing keys lets each stage give its own
        // picture and messages.
        if (line == "[stage]") {
            project.stages.emplace_back();
            keys.clear();
            continue;
        }
        // Only the first '=' splits the line, so a value may itself contain '='.
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            error.fail("「キー = 値」の形ではありません。");
        const std::string key = trimmed(line.substr(0, equals));
        std::string* field = project.stages.empty() ? fieldOf(project, kProjectFields, key)
                                                    : fieldOf(project.stages.back(), kStageFields, key);
        if (field == nullptr)
            error.fail("不明なキーです: " + key);
        // A second value would silently win over the first.
        if (!keys.insert(key).second)
            error.fail(key + " が2回指定されています。");
        *field = trimmed(line.substr(equals + 1));
    }
    // Completeness is checked after the whole file, so a mistake on any line is reported before a
    // missing stage field.
    for (size_t i = 0; i < project.stages.size(); ++i)
        checkComplete(project.stages[i], i + 1, fileName);
    return project;
}

Project Project::load(const std::string& path)
{
    tovi::FileReadStream in = openRegular(path);
    // The path serves as the file name in every message.
    return parse(wholeFile(in), path);
}

std::string Project::render() const
{
    std::string out = "# Kerbloom 追加データのプロジェクト\n";
    for (const Field<Project>& field : kProjectFields) {
        const std::string& value = this->*field.member;
        // password is left out when empty, its meaning of "not given"; title and author are always
        // written, even empty, and parse accepts an empty value for them.
        if (field.member != &Project::password || !value.empty())
            out += line(field.key, value);
    }
    for (const Stage& stage : stages) {
        out += "\n[stage]\n";
        for (const Field<Stage>& field : kStageFields)
            out += line(field.key, stage.*field.member);
    }
    return out;
}

PackageContents Project::contents(const std::string& folder) const
{
    PackageContents contents;
    // An empty title stays empty instead of becoming the folder followed by a slash.
    contents.titlePath = title.empty() ? std::string() : resolved(title, folder);
    contents.author = author;
    // Each message file is read here, so a missing, oversized or non-UTF-8 message file makes
    // contents() throw.
    for (const Stage& s : stages)
        contents.stages.push_back({resolved(s.picture, folder), readMessageFile(resolved(s.start, folder)),
                                   readMessageFile(resolved(s.clear, folder)),
                                   readMessageFile(resolved(s.pictureMessage, folder))});
    return contents;
}

std::string folderOf(const std::string& path)
{
    return tovi::File(path).parent().path();
}

std::string readMessageFile(const std::string& path)
{
    tovi::FileReadStream in = openRegular(path);
    // The size is checked before reading, so an oversized file is refused without being read
    // whole.
    content::requireTextSize("メッセージファイル " + path + " ", in.size());
    std::string text = wholeFile(in);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    if (const std::optional<content::TextPosition> at = content::firstNonUtf8(text))
        throw tovi::Error("メッセージファイルが UTF-8 ではありません(" + std::to_string(at->line) +
                          " 行目)。UTF-8 で保存し直してください。\n" + path);
    // Only one final line break goes: "a\n\n" becomes "a\n", and "a\r\n" becomes "a".
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    else if (text.ends_with('\n'))
        text.pop_back();
    return text;
}

void writeMessageFile(const std::string& path, const std::string& message)
{
    // The added break is the one readMessageFile removes, so a message reads back unchanged; "a\n"
    // is written as "a\n\n" and read as "a\n".
    const std::string text = message + "\n";
    tovi::FileWriteStream out(path);
    out.write(text.data(), static_cast<uint32_t>(text.size()));
}

} // namespace maker
