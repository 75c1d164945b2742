// User dialogs answered by the test: a fixed file (or a cancel) for every chooser, and a record
// of every message box.
#pragma once

#include "panel/app/user_dialogs.h"

namespace pellor::panel::testing {

class FakeDialogs : public UserDialogs {
public:
    struct Shared {
        juce::File answer;  // empty: the user cancels
        juce::File lastFolderOffered;
        juce::StringArray titles;
        juce::StringArray messages;
        juce::StringArray alerts;
    };

    explicit FakeDialogs(Shared& shared) : shared(shared) {}

    void chooseFile(FileMode, const juce::String& title, const juce::File& folder, const juce::String&,
                    std::function<void(const juce::File&)> chosen) override {
        shared.titles.add(title);
        shared.lastFolderOffered = folder;
        chosen(shared.answer);
    }

    void showMessage(const juce::String& title, const juce::String& text, const juce::String&) override {
        shared.messages.add(title + ": " + text);
    }

    void showAlert(const juce::String& title, const juce::String& textBlock, const juce::String&) override {
        shared.alerts.add(title + ": " + textBlock);
    }

private:
    Shared& shared;
};

}  // namespace pellor::panel::testing
