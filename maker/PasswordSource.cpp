// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PasswordSource.h"

#include <fcntl.h>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "support/DataStream.h"
#include "support/Error.h"
#include "support/FileStream.h"

namespace maker {
namespace {

// Cuts text at its first line end, wiping what is cut off.
void keepFirstLine(std::string& text)
{
    // Either line end counts, so "secret\r\n" keeps "secret"; the cut bytes are zeroed before
    // resize so they do not linger in the string's buffer.
    const size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) {
        sodium_memzero(text.data() + end, text.size() - end);
        text.resize(end);
    }
}

Password fromFile(const std::string& path)
{
    // The whole file is read before cutting, so only its first line is kept; an empty file gives
    // an empty password, and read errors are not caught here.
    tovi::FileReadStream in(path);
    std::string text(in.size(), '\0');
    tovi::readExact(in, text.data(), static_cast<uint32_t>(text.size()));
    keepFirstLine(text);
    return Password(std::move(text));
}

Password fromEnvironment(const std::string& name)
{
    // Only an unset variable throws; one set to an empty value gives an empty password.
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        throw tovi::Error("環境変数 " + name + " が設定されていません。");
    return Password(value);
}

// The terminal of the process, echo turned off while a line is read.
class SilentTerminal {
public:
    // The controlling terminal is opened rather than standard input, so a prompt works even when
    // input is redirected.
    SilentTerminal() : fd_(::open("/dev/tty", O_RDWR | O_CLOEXEC))
    {
        if (fd_ < 0 || ::tcgetattr(fd_, &saved_) != 0) {
            // The destructor does not run when the constructor throws, so the descriptor is closed
            // here.
            close();
            throw tovi::Error("パスワードを入力する端末がありません。");
        }
        termios quiet = saved_;
        // Only echo is cleared: the terminal stays in line mode, so read below gets bytes once
        // Enter is pressed, and TCSAFLUSH drops input typed before the prompt.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(fd_, TCSAFLUSH, &quiet);
    }
    ~SilentTerminal()
    {
        if (fd_ >= 0)
            ::tcsetattr(fd_, TCSAFLUSH, &saved_);
        close();
    }
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;

    Password ask(const std::string& prompt)
    {
        say(prompt);
        std::string line;
        char c;
        // One byte at a time until the newline, end of input or a read error; keepFirstLine then
        // drops a trailing carriage return.
        while (::read(fd_, &c, 1) == 1 && c != '\n')
            line.push_back(c);
        // The user's Enter was not echoed, so the line break is written here.
        say("\n");
        keepFirstLine(line);
        return Password(std::move(line));
    }

private:
    void say(const std::string& text) { [[maybe_unused]] auto n = ::write(fd_, text.data(), text.size()); }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    int fd_;
    termios saved_{};
};

Password fromPrompt(bool confirm)
{
    SilentTerminal terminal;
    Password first = terminal.ask("編集パスワード: ");
    // The confirming entry is compared and dropped; on a mismatch the destructor restores the
    // terminal as the error leaves.
    if (confirm && terminal.ask("編集パスワード(確認): ").text() != first.text())
        throw tovi::Error("パスワードが一致しません。");
    return first;
}

} // namespace

PasswordSource PasswordSource::parse(const std::string& text, const std::string& baseFolder)
{
    if (text == "none")
        return {Kind::None, {}};
    if (text == "prompt")
        return {Kind::Prompt, {}};
    // A bare "env:" or "file:" names nothing and falls through to the error.
    if (text.starts_with("env:") && text.size() > 4)
        return {Kind::Environment, text.substr(4)};
    if (text.starts_with("file:") && text.size() > 5) {
        const std::string file = text.substr(5);
        // A relative file joins baseFolder: "file:pw.txt" with base "/home/a" gives
        // "/home/a/pw.txt"; an absolute path, or any path with an empty base, is kept as written.
        return {Kind::File, file.starts_with('/') || baseFolder.empty() ? file : baseFolder + "/" + file};
    }
    throw tovi::Error("パスワードの指定が正しくありません: " + text +
                      "\n(none, prompt, file:ファイル, env:環境変数 のどれかを指定して下さい)");
}

Password PasswordSource::obtain(bool confirm) const
{
    switch (kind_) {
    case Kind::None:
        return Password();
    case Kind::Prompt:
        return fromPrompt(confirm);
    case Kind::File:
        return fromFile(where_);
    case Kind::Environment:
        return fromEnvironment(where_);
    }
    return Password();
}

} // namespace maker
