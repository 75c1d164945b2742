#include "panel/face/user_dialogs.h"

namespace pellor::panel {

namespace {

// What a closed dialog covered is drawn again only when asked (no compositor keeps it).
void RepaintDesktopWindows() {
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i) desktop.getComponent(i)->repaint();
}

class NativeDialogs : public UserDialogs {
public:
    void chooseFile(FileMode mode, const juce::String& title, const juce::File& folder, const juce::String& pattern,
                    std::function<void(const juce::File&)> chosen) override {
        // Replacing a chooser that is still open cancels it without calling its callback.
        chooser = std::make_unique<juce::FileChooser>(title, folder, pattern, true);
        const int flags = mode == FileMode::save
                              ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                                    juce::FileBrowserComponent::warnAboutOverwriting
                              : juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
        chooser->launchAsync(flags, [done = std::move(chosen)](const juce::FileChooser& c) {
            RepaintDesktopWindows();
            done(c.getResult());
        });
    }

    void showMessage(const juce::String& title, const juce::String& text, const juce::String& button) override {
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, title, text, button);
    }

    void askOkCancel(const juce::String& title, const juce::String& text,
                     std::function<void(bool)> answered) override {
        juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::QuestionIcon, title, text, "OK", "Cancel", nullptr,
                                           juce::ModalCallbackFunction::create(
                                               [done = std::move(answered)](int result) { done(result != 0); }));
    }

    void showAlert(const juce::String& title, const juce::String& textBlock, const juce::String& button) override {
        juce::AlertWindow alert(title, {}, juce::MessageBoxIconType::InfoIcon);
        alert.addTextBlock(textBlock);
        alert.addButton(button, 1);
        alert.runModalLoop();
        alert.setVisible(false);
    }

private:
    std::unique_ptr<juce::FileChooser> chooser;
};

class BorrowedDialogs : public UserDialogs {
public:
    explicit BorrowedDialogs(UserDialogs& lender) : owner(lender) {}
    void chooseFile(FileMode mode, const juce::String& title, const juce::File& folder, const juce::String& pattern,
                    std::function<void(const juce::File&)> chosen) override {
        owner.chooseFile(mode, title, folder, pattern, std::move(chosen));
    }
    void showMessage(const juce::String& title, const juce::String& text, const juce::String& button) override {
        owner.showMessage(title, text, button);
    }
    void askOkCancel(const juce::String& title, const juce::String& text,
                     std::function<void(bool)> answered) override {
        owner.askOkCancel(title, text, std::move(answered));
    }
    void showAlert(const juce::String& title, const juce::String& textBlock, const juce::String& button) override {
        owner.showAlert(title, textBlock, button);
    }

private:
    UserDialogs& owner;
};

}  // namespace

std::unique_ptr<UserDialogs> MakeNativeDialogs() { return std::make_unique<NativeDialogs>(); }

std::unique_ptr<UserDialogs> Borrow(UserDialogs& dialogs) { return std::make_unique<BorrowedDialogs>(dialogs); }

}  // namespace pellor::panel
