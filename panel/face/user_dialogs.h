// The file choosers and message boxes the panel's commands ask the user through. Commands get
// them as an interface, so tests answer instead of a person.
#pragma once

#include <functional>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class UserDialogs {
public:
    enum class FileMode { save, open };

    virtual ~UserDialogs() = default;

    // Asks for a file matching `pattern`, starting in `folder`; a save chooser warns before
    // overwriting. `chosen` gets the file, or an empty juce::File when the user cancels.
    virtual void chooseFile(FileMode mode, const juce::String& title, const juce::File& folder,
                            const juce::String& pattern, std::function<void(const juce::File&)> chosen) = 0;

    // Shows a message with one button; does not wait for it to be dismissed.
    virtual void showMessage(const juce::String& title, const juce::String& text, const juce::String& button) = 0;

    // Asks a question with "OK" and "Cancel"; `answered` gets true for "OK", later.
    virtual void askOkCancel(const juce::String& title, const juce::String& text,
                             std::function<void(bool)> answered) = 0;

    // Shows an information alert with a text block and one button, waits until it is
    // dismissed and hides it.
    virtual void showAlert(const juce::String& title, const juce::String& textBlock, const juce::String& button) = 0;
};

// The framework's native file choosers and alert windows.
std::unique_ptr<UserDialogs> MakeNativeDialogs();

// Dialogs that forward to `dialogs`, which must outlive them: for a second owner of the same.
std::unique_ptr<UserDialogs> Borrow(UserDialogs& dialogs);

}  // namespace pellor::panel
