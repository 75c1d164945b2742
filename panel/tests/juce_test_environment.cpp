// Starts the framework's message thread and GUI services once for all panel tests. It runs in
// SetUp rather than at static initialisation so that listing the tests needs no display.
#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace {

class JuceEnvironment : public ::testing::Environment {
public:
    void SetUp() override { framework = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { framework.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> framework;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JuceEnvironment);

}  // namespace
