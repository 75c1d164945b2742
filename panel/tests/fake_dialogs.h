// User dialogs answered by the test: a fixed file (or a cancel) for every chooser, and a record
// of every message box.
#pragma once

#include "panel/face/user_dialogs.h"

namespace pellor::panel::testing {

class FakeDialogs : public UserDialogs {
public:
    struct Shared {
        juce::File answer;  // empty: the user cancels; a save chooser returns it as typed
        juce::File lastFolderOffered;
        juce::StringArray titles;
        juce::StringArray messages;
        juce::StringArray alerts;
        juce::StringArray questions;
        bool answerOk = true;  // the answer to every OK/Cancel question
    };

    explicit FakeDialogs(Shared& answers) : shared(answers) {}

    // An open chooser lists only files matching its pattern: an answer that does not match
    // cannot be picked, and the user cancels.
    void chooseFile(FileMode mode, const juce::String& title, const juce::File& folder, const juce::String& pattern,
                    std::function<void(const juce::File&)> chosen) override {
        shared.titles.add(title);
        shared.lastFolderOffered = folder;
        const bool listed = shared.answer.getFileName().matchesWildcard(pattern, true);
        chosen(mode == FileMode::save || listed ? shared.answer : juce::File());
    }

    void showMessage(const juce::String& title, const juce::String& text, const juce::String&) override {
        shared.messages.add(title + ": " + text);
    }

    void askOkCancel(const juce::String& title, const juce::String& text,
                     std::function<void(bool)> answered) override {
        shared.questions.add(title + ": " + text);
        answered(shared.answerOk);
    }

    void showAlert(const juce::String& title, const juce::String& textBlock, const juce::String&) override {
        shared.alerts.add(title + ": " + textBlock);
    }

private:
    Shared& shared;
};

}  // namespace pellor::panel::testing
