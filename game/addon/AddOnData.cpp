// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/addon/AddOnData.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "content/Manifest.h"
#include "content/PasswordVerifier.h"
#include "game/addon/DataSelectDialog.h"
#include "game/scenes/Game.h"
#include "shell/App.h"
#include "shell/Menu.h"
#include "shell/MessageBox.h"
#include "support/Cp932.h"
#include "support/Error.h"
#include "support/FileStream.h"

namespace kerbloom {

// folders_ is kept so that the dialog and the AddOnData made when it closes list the same folders.
AddOnData::AddOnData(Game& game, std::vector<std::string> folders) : game_(game), folders_(std::move(folders)) {}

void AddOnData::changeData(tovi::shell::App& app, const Guard& guard)
{
    // With no menu there is nothing to check, and the dialog is shown.
    if (game_.menu != nullptr && !game_.menu->isEnabled(tovi::shell::Command::ChangeData))
        return;
    // The list is shared because the dialog's describe function and its ending both index the same
    // packages. Item i's name and path therefore come from one listing.
    const auto list = std::make_shared<const AddOnList>(folders_);
    auto dialog = std::make_unique<DataSelectDialog>(
        list->names(),
        [list](int item) { return PackageDetails::read(list->packages()[static_cast<std::size_t>(item)].path); },
        folders_);
    const DataSelectDialog* shown = dialog.get();
    // The dialog lives until its ending has returned.
    app.showDialog(std::move(dialog), [&app, &game = game_, folders = folders_, guard, list, shown](int choice) {
        guard([&] {
            // With no item selected, package is null, and apply then does nothing for Decide.
            const AddOnPackage* package = shown->selected() == DataSelectDialog::kNoItem
                                              ? nullptr
                                              : &list->packages()[static_cast<std::size_t>(shown->selected())];
            AddOnData(game, folders).apply(choice, package, [&app](const std::string& message) {
                tovi::shell::showMessageBox(app, message, kErrorCaption);
            });
            // The title still waits; whether there is progress to continue
            // depends on the data set now chosen.
            game.enableTitleCommands(true);
        });
    });
}

void AddOnData::apply(int choice, const AddOnPackage* package, const ErrorReport& report)
{
    // Cancel, or Decide without a package, leaves the data set as it is.
    if (choice == DataSelectDialog::Standard) {
        useStandardData();
    } else if (choice == DataSelectDialog::Decide && package != nullptr) {
        try {
            loadAddOn(package->path);
            // The password is reported only after the package has loaded without error.
            reportRefusedPassword(report);
        } catch (const tovi::Error& error) {
            report(error.message());
            // loadAddOn may have left the new package current, so the standard data is made
            // current again after the report.
            useStandardData();
        }
    }
}

void AddOnData::loadAddOn(const std::string& path)
{
    // The loaded package goes first: only one is held open, and the player
    // may choose the same package again.
    releaseAddOn();
    // currentArchive points into addOnArchive, so it is set only after the new archive exists.
    game_.addOnArchive = std::make_unique<tovi::shell::ArchiveMedia>(std::make_unique<tovi::FileReadStream>(path));
    game_.currentArchive = game_.addOnArchive.get();
    game_.baseIndex = content::kAddOnBaseIndex;
    game_.addOnPath = path;
    game_.dataSetKey = Progress::packageKey(path);
    // baseIndex is set before loadPicture, which is given it as the title picture's entry.
    game_.loadPicture(static_cast<uint32_t>(game_.baseIndex));
    // This is worked out last, once the package is in place, since the check reads entry 0 through
    // game_.archive(). With no password on the command line, testPlay is false.
    game_.testPlay = game_.testPlayPassword.has_value() && testPlayPasswordMatches();
}

void AddOnData::restore(const std::string& path, const ErrorReport& report)
{
    std::error_code error;
    // The error_code form makes a missing file or a failing check return quietly instead of
    // throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return;
    try {
        loadAddOn(path);
        reportRefusedPassword(report);
    } catch (const tovi::Error& failure) {
        // A restore failure goes to stderr rather than to report.
        std::cerr << "kerbloom: " << path << ": " << failure.message() << '\n';
        useStandardData();
    }
}

void AddOnData::useStandardData()
{
    game_.testPlay = false;
    // releaseAddOn resets baseIndex to the standard one, which the next line loads the title
    // picture from.
    releaseAddOn();
    game_.loadPicture(static_cast<uint32_t>(game_.baseIndex));
}

void AddOnData::reportRefusedPassword(const ErrorReport& report)
{
    // Said only when a password was given and loadAddOn found that it did not match.
    if (game_.testPlayPassword.has_value() && !game_.testPlay)
        report(kPasswordRefusedText);
}

void AddOnData::releaseAddOn()
{
    // The pointer moves to the standard archive before the add-on archive is destroyed, so it
    // never points at a freed archive.
    game_.currentArchive = &game_.standardArchive;
    game_.baseIndex = content::kStandardBaseIndex;
    game_.addOnArchive.reset();
    game_.addOnPath.clear();
    game_.dataSetKey = Progress::kStandardKey;
}

// The maker made the package's edit-password field from the password's CP932
// bytes, so the command line's text is compared in that form. A password
// CP932 cannot hold matches nothing.
bool AddOnData::testPlayPasswordMatches()
{
    const content::ManifestReader manifest(game_.archive().read(0));
    const std::string& field = manifest.passwordField();
    // A password that will not convert gives nullopt, and so no match.
    const std::optional<std::string> typed = tovi::utf8ToCp932(*game_.testPlayPassword);
    return typed.has_value() && content::passwordMatches(*typed, field);
}

} // namespace kerbloom
