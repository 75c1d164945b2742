// Starts the framework's message thread and GUI services once for all panel tests. It runs in
// SetUp rather than at static initialisation so that listing the tests needs no display.
#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace {

class JuceEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Run as a standalone program of the framework does, which installs the framework's X
        // error handlers: without them the first window dies on an atom that the virtual X
        // server (no window manager) lacks. No application object is ever created.
        juce::JUCEApplicationBase::createInstance = [] { return static_cast<juce::JUCEApplicationBase*>(nullptr); };
        framework = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }
    void TearDown() override { framework.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> framework;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JuceEnvironment);

}  // namespace
