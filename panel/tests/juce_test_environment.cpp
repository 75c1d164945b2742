// Starts the framework's message thread and GUI services once for all panel tests. It runs in
// SetUp rather than at static initialisation so that listing the tests needs no display.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace {

// The framework loads the X libraries itself and unloads them at shutdown, before the leak
// check runs; a leak inside them would then be reported from an unnamed module, which no
// suppression can match. Loaded here once more and never unloaded, they keep their names.
void KeepXLibrariesLoaded() {
    for (const char* library : {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXinerama.so.1",
                                "libXrender.so.1", "libXrandr.so.2"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
}

class JuceEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        KeepXLibrariesLoaded();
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
