// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reopens an add-on package for editing. Opening checks the entry count and
// reads the manifest's password field; once unlock() has accepted the typed
// password, extractTo() writes the pictures into a folder under their recorded
// names and gives back the texts and the stage list.
//
// A recorded name is used only when it is a plain file name; otherwise, and
// when a name is missing or already used by an earlier picture of the same
// package, the picture gets a generated name, so a crafted package can write
// only inside the folder and cannot make two stages share one file.
//
// Every archive error (and a text that is not CP932, an author with a line
// break) is reported as "データが正しくありません。" with the package path, and
// so is a stored picture that does not decode cleanly, naming its entry; a
// text longer than its limit is refused by its size before it is read, with
// a message naming it; other errors pass through.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ArchiveText.h"
#include "content/EntryLayout.h"
#include "content/Manifest.h"
#include "content/PasswordVerifier.h"
#include "maker/PackageContents.h"
#include "maker/UniqueNameSet.h"
#include "support/Air.h"

namespace tovi {
class DataReadStream;
}

namespace maker {

class Password;

class PackageReader {
public:
    static constexpr const char* kPasswordMismatch = "パスワードが一致しません。";

    explicit PackageReader(const std::string& path);
    // Reads a package from a stream; displayPath names it in messages.
    PackageReader(std::unique_ptr<tovi::DataReadStream> stream, const std::string& displayPath);

    const std::string& passwordField() const { return manifest_->passwordField(); }
    // Whether the package has an edit password.
    bool hasPassword() const { return content::passwordFormOf(passwordField()) != content::PasswordForm::None; }
    uint32_t stageCount() const { return content::stageCountOf(content::kAddOnBaseIndex, archive_.count()); }
    const tovi::Air& archive() const { return archive_; }

    // Whether typed matches the package's edit password; a match allows
    // extractTo.
    bool unlock(const Password& typed);

    // Fills contents step by step, so that after a failure it keeps what had
    // been loaded. Requires a successful unlock().
    void extractTo(const std::string& folder, PackageContents& contents);

    // Reads and checks every entry as extractTo() does, writing nothing: a
    // package that would not reopen fails here with the same message.
    void verify();

private:
    // The damaged-package message for this package.
    std::string damagedMessage() const;

    template <typename Step>
    auto translated(Step step) const;
    void open(std::unique_ptr<tovi::DataReadStream> stream);
    // Without a folder, entries are read and checked but nothing is written.
    void load(const std::string* folder, PackageContents& contents);
    // field names the picture in messages ("ステージ2の画像").
    std::string extractPicture(uint32_t index, const std::string& fallback, const std::string& field,
                               const std::string* folder);
    // Decodes a stored picture to its end as the game would; a picture the
    // game could not show fails with the damaged-package message, the entry
    // and what is wrong.
    void checkPicture(uint32_t index, const std::vector<uint8_t>& data, const std::string& field) const;
    // The text of entry index, refused beyond limit bytes as field.
    std::string text(uint32_t index, const std::string& field, uint64_t limit = content::kLongestMessage) const;

    std::string path_;
    tovi::Air archive_;
    std::unique_ptr<content::ManifestReader> manifest_;
    bool unlocked_ = false;
    UniqueNameSet usedNames_;
};

} // namespace maker
