#include "game/app/PexoApp.h"

#include "content/MessageWindow.h"
#include "game/addon/AddOnData.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

namespace kerbloom {

using tovi::dx::MessageResult;
using tovi::dx::MessageType;
using tovi::dx::Result;
using tovi::dx::WindowMessage;

PexoApp::PexoApp(LaunchOptions options) : options_(std::move(options))
{
    game_.testPlayPassword = options_.testPlayPassword;
}

// The Game goes first, then the font, then the sprite batch.
PexoApp::~PexoApp() = default;

void PexoApp::onDeviceCreated()
{
    spriteBatch_.reset();
    spriteBatch_ = device()->createSpriteBatch();
    font_.reset();
    tovi::dx::FontDescription description;
    description.height = content::kMessageFontHeight;
    description.width = 0;
    description.weight = 400;
    description.face = "ＭＳ ゴシック";
    font_ = device()->createFont(description);
    game_.font = font_.get();
}

void PexoApp::onStart()
{
    game_.menu = menu();
    game_.start(*device(), findStandardArchive(options_.programDir));
}

Result PexoApp::onLostDevice()
{
    font_->onLostDevice();
    spriteBatch_->onLostDevice();
    return tovi::dx::kOk;
}

Result PexoApp::onResetDevice()
{
    spriteBatch_->onResetDevice();
    font_->onResetDevice();
    return tovi::dx::kOk;
}

MessageResult PexoApp::windowProc(const WindowMessage& message)
{
    if (message.type == MessageType::KeyDown && !message.repeat)
        handleInput([&] { game_.key(message.key); });
    if (message.type == MessageType::Command && onCommand(message.command))
        return 0;
    return App::windowProc(message);
}

bool PexoApp::onCommand(int command)
{
    switch (command) {
    case tovi::dx::kCommandStart:
        handleInput([&] { game_.titleTask.start(); });
        return true;
    case tovi::dx::kCommandExit:
        postClose();
        return true;
    case tovi::dx::kCommandScreenMode:
        toggleScreenMode();
        return true;
    case tovi::dx::kCommandChangeData:
        handleInput([&] { AddOnData(game_, AddOnList::folders(options_.programDir)).changeData(*this); });
        return true;
    default:
        return false;
    }
}

// Input arrives outside the frame, so an error here closes the window itself.
void PexoApp::handleInput(const std::function<void()>& step)
{
    try {
        guarded(step);
    } catch (const tovi::Error&) {
        postClose();
    }
}

void PexoApp::update(uint32_t elapsedMs)
{
    guarded([&] { game_.update(static_cast<int>(elapsedMs)); });
}

void PexoApp::guarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (Task::SceneID) {
        showError(kDataErrorText);
        guarded([&] { game_.revertToStandardData(); });
    } catch (const tovi::Error& error) {
        showError(error.message());
        throw;
    }
}

void PexoApp::showError(const std::string& text)
{
    enterModal();
    tovi::dx::messageBox(this, text, kErrorCaption);
    leaveModal();
}

Result PexoApp::render()
{
    tovi::dx::Device& target = *device();
    target.clear(tovi::dx::kOpaqueBlack);
    const Result begun = target.beginScene();
    if (tovi::dx::failed(begun))
        return begun;
    spriteBatch_->begin();
    game_.draw(*spriteBatch_);
    spriteBatch_->end();
    return target.endScene();
}

} // namespace kerbloom
