// panel-showcase: opens the panel's main face (large and small), the RouteMESH editor and the
// loopback editor on a made-up device state; with --screenshots DIR it writes one PNG per window
// into DIR and exits.
#include <cstdio>

#include <juce_gui_basics/juce_gui_basics.h>

#include "tools/panel-showcase/showcase_scenes.h"

namespace {

constexpr const char* kUsage =
    "usage: panel-showcase [--screenshots DIR]\n"
    "Shows the control panel's main face (large and small), the RouteMESH editor and the loopback\n"
    "editor on a made-up device state.\n"
    "  --screenshots DIR  write main_large.png, main_small.png, routemesh.png and loopback.png\n"
    "                     into DIR (created if missing) and exit\n"
    "  --help             show this text\n";

// Writes one PNG per scene; returns the number of failures.
int WriteScreenshots(const juce::File& folder) {
    if (!folder.createDirectory()) {
        std::fprintf(stderr, "panel-showcase: cannot create %s\n", folder.getFullPathName().toRawUTF8());
        return 1;
    }
    int failures = 0;
    for (auto& scene : pellor::showcase::MakeScenes()) {
        const auto shot = scene.content->createComponentSnapshot(scene.content->getLocalBounds(), true, 1.0f);
        const auto file = folder.getChildFile(scene.fileName);
        file.deleteFile();
        juce::FileOutputStream out(file);
        if (!out.openedOk() || !juce::PNGImageFormat().writeImageToStream(shot, out)) {
            std::fprintf(stderr, "panel-showcase: cannot write %s\n", file.getFullPathName().toRawUTF8());
            ++failures;
            continue;
        }
        std::printf("%s: %dx%d\n", file.getFullPathName().toRawUTF8(), shot.getWidth(), shot.getHeight());
    }
    return failures;
}

class SceneWindow : public juce::DocumentWindow {
public:
    explicit SceneWindow(pellor::showcase::Scene scene)
        : DocumentWindow(scene.title, juce::Colour(0xffd3d3d3), closeButton) {
        setUsingNativeTitleBar(true);
        setContentOwned(scene.content.release(), true);
    }
    void closeButtonPressed() override { juce::JUCEApplicationBase::quit(); }
};

class ShowcaseApplication : public juce::JUCEApplication {
public:
    const juce::String getApplicationName() override { return "panel-showcase"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise(const juce::String&) override {
        const auto args = getCommandLineParameterArray();
        if (args.contains("--help") || args.contains("-h")) {
            std::printf("%s", kUsage);
            return quit();
        }
        const int shots = args.indexOf("--screenshots");
        if (shots >= 0) {
            if (shots + 1 >= args.size()) {
                std::fprintf(stderr, "panel-showcase: --screenshots needs a folder\n%s", kUsage);
                setApplicationReturnValue(2);
                return quit();
            }
            const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile(args[shots + 1]);
            setApplicationReturnValue(WriteScreenshots(folder) == 0 ? 0 : 1);
            return quit();
        }
        if (!args.isEmpty()) {
            std::fprintf(stderr, "panel-showcase: unknown argument %s\n%s", args[0].toRawUTF8(), kUsage);
            setApplicationReturnValue(2);
            return quit();
        }
        int x = 40;
        for (auto& scene : pellor::showcase::MakeScenes()) {
            auto window = std::make_unique<SceneWindow>(std::move(scene));
            window->setTopLeftPosition(x, 60);
            window->setVisible(true);
            x += 60;
            windows.push_back(std::move(window));
        }
    }

    void shutdown() override { windows.clear(); }

private:
    std::vector<std::unique_ptr<SceneWindow>> windows;
};

}  // namespace

START_JUCE_APPLICATION(ShowcaseApplication)
