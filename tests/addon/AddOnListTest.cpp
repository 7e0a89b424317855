// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which packages the dialog lists, and from where.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "game/addon/AddOnList.h"
#include "support/File.h"

namespace kerbloom {
namespace {

// Each test gets a fresh temporary root holding two empty folders, "program" and "user", so a test
// sees only the files it makes itself.
class AddOnListTest : public testing::Test {
protected:
    // Writes a one-byte file. Only the file's name matters to the listing, not its contents.
    void touch(const tovi::Dir& folder, const std::string& name) { std::ofstream(folder.path() + "/" + name) << "x"; }

    // Maps each listed package's name to its path. A name listed twice fails the test here,
    // because otherwise the map would quietly keep just the first one.
    std::map<std::string, std::string> listed(const std::vector<std::string>& folders)
    {
        std::map<std::string, std::string> byName;
        const AddOnList list(folders);
        for (const AddOnPackage& package : list.packages())
            EXPECT_TRUE(byName.emplace(package.name, package.path).second) << package.name << " twice";
        return byName;
    }

    tovi::TempDir root{"kerbloom-addon-list"};
    tovi::Dir program{root.path() + "/program", true};
    tovi::Dir user{root.path() + "/user", true};
};

// The suffix is matched without regard to case. A file with nothing before the suffix ("ZUDA",
// ".ZUDA") is not listed, and neither is one with anything after it or a directory. "a.b.ZUDA"
// keeps its inner dot, so its name is "a.b".
TEST_F(AddOnListTest, ListsPackagesOfBothFoldersOnceWithTheUserFolderWinning)
{
    for (const char* name :
         {"a.b.ZUDA", "lower.zuda", "Mixed.ZuDa", "shared.ZUDA", "notes.txt", "ZUDA", ".ZUDA", "x.ZUDA.bak"})
        touch(program, name);
    // This is a directory with a package's name, and it must not be listed.
    tovi::Dir(program.path() + "/folder.ZUDA", true);
    touch(user, "shared.ZUDA");
    touch(user, "mine.ZUDA");

    // The user folder comes first, so for "shared" its copy is the one listed, not the program's.
    const auto byName = listed({user.path(), program.path()});
    const std::map<std::string, std::string> expected{
        {"a.b", program.path() + "/a.b.ZUDA"},     {"lower", program.path() + "/lower.zuda"},
        {"Mixed", program.path() + "/Mixed.ZuDa"}, {"shared", user.path() + "/shared.ZUDA"},
        {"mine", user.path() + "/mine.ZUDA"},
    };
    EXPECT_EQ(byName, expected);
}

TEST_F(AddOnListTest, FolderOrderIsListingOrderFolderByFolder)
{
    touch(program, "p.ZUDA");
    touch(user, "u.ZUDA");
    // Packages come folder by folder in the order the folders are given.
    EXPECT_EQ(AddOnList({user.path(), program.path()}).names(), (std::vector<std::string>{"u", "p"}));
}

TEST_F(AddOnListTest, MissingOrUnsetFoldersListNothing)
{
    // An empty folder string and a folder that does not exist both give an empty list, and no
    // error is raised.
    EXPECT_TRUE(AddOnList({"", root.path() + "/nowhere"}).packages().empty());
    EXPECT_TRUE(AddOnList({program.path()}).packages().empty());
}

class UserFolderTest : public testing::Test {
protected:
    UserFolderTest()
    {
        // Saves HOME and XDG_DATA_HOME as they are now, so each case below can change them freely.
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name))
                saved_[name] = value;
    }
    ~UserFolderTest() override
    {
        // Puts back each variable that was set and unsets each one that was not. A count of zero
        // in saved_ tells "unset" apart from "set to empty".
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            set(name, saved_.count(name) ? std::optional<std::string>(saved_[name]) : std::nullopt);
    }
    static void set(const char* name, const std::optional<std::string>& value)
    {
        // An empty optional unsets the variable, which is different from setting it to an empty
        // string.
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    std::map<std::string, std::string> saved_;
};

TEST_F(UserFolderTest, FollowsTheBaseDirectoryRules)
{
    struct Case {
        std::optional<std::string> dataHome, home;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME is used as it is. If it is unset, empty or relative, the folder
    // falls back to HOME/.local/share. With neither variable set, the user folder is the empty
    // string.
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/kerbloom"},
        {std::nullopt, "/home/p", "/home/p/.local/share/kerbloom"},
        {"", "/home/p", "/home/p/.local/share/kerbloom"},
        {"relative/data", "/home/p", "/home/p/.local/share/kerbloom"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.dataHome);
        set("HOME", c.home);
        EXPECT_EQ(AddOnList::userFolder(), c.expected) << c.dataHome.value_or("(unset)");
        // folders() puts the user folder before the given program folder. In the last case that
        // first entry is empty, and the earlier test shows an empty entry lists nothing.
        EXPECT_EQ(AddOnList::folders("/opt/kerbloom/bin"), (std::vector<std::string>{c.expected, "/opt/kerbloom/bin"}));
    }
}

} // namespace
} // namespace kerbloom
