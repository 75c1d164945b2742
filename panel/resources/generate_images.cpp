// Renders every embedded image of the panel into a folder, one PNG per image, at its exact size:
//   panel-image-generator OUTPUT_FOLDER
#include <cstdio>
#include <functional>
#include <map>

#include <juce_graphics/juce_graphics.h>

#include "panel/resources/artwork.h"
#include "panel/resources/image_table.h"

namespace {

using namespace pellor::panel;
using Painter = std::function<juce::Image(int width, int height)>;

const std::map<std::string_view, Painter>& Painters() {
    static const std::map<std::string_view, Painter> painters{
        {images::kSkinLargeOff.fileName, [](int w, int h) { return art::MainSkin(w, h, false); }},
        {images::kSkinLargeOn.fileName, [](int w, int h) { return art::MainSkin(w, h, true); }},
        {images::kSkinSmallOff.fileName, [](int w, int h) { return art::MainSkin(w, h, false); }},
        {images::kSkinSmallOn.fileName, [](int w, int h) { return art::MainSkin(w, h, true); }},
        {images::kLevelMeter.fileName, art::LevelMeterStrip},
        {images::kKnobSmallOff.fileName, [](int w, int h) { return art::FaderKnob(w, h, false); }},
        {images::kKnobSmallOn.fileName, [](int w, int h) { return art::FaderKnob(w, h, true); }},
        {images::kKnobLargeOff.fileName, [](int w, int h) { return art::FaderKnob(w, h, false); }},
        {images::kKnobLargeOn.fileName, [](int w, int h) { return art::FaderKnob(w, h, true); }},
        {images::kAbout.fileName, art::AboutPicture},
        {images::kAboutClose.fileName, [](int w, int h) { return art::AboutClose(w, h, false); }},
        {images::kAboutCloseOn.fileName, [](int w, int h) { return art::AboutClose(w, h, true); }},
        {images::kTrayIcon.fileName, art::TrayIcon},
        {images::kRouteMeshSmallOff.fileName, [](int w, int h) { return art::RouteMeshSkin(w, h, false); }},
        {images::kRouteMeshSmallOn.fileName, [](int w, int h) { return art::RouteMeshSkin(w, h, true); }},
        {images::kRouteMeshLargeOff.fileName, [](int w, int h) { return art::RouteMeshSkin(w, h, false); }},
        {images::kRouteMeshLargeOn.fileName, [](int w, int h) { return art::RouteMeshSkin(w, h, true); }},
        {images::kLoopbackSmallOff.fileName, [](int w, int h) { return art::LoopbackSkin(w, h, false); }},
        {images::kLoopbackSmallOn.fileName, [](int w, int h) { return art::LoopbackSkin(w, h, true); }},
        {images::kLoopbackLargeOff.fileName, [](int w, int h) { return art::LoopbackSkin(w, h, false); }},
        {images::kLoopbackLargeOn.fileName, [](int w, int h) { return art::LoopbackSkin(w, h, true); }},
    };
    return painters;
}

bool WritePng(const juce::Image& image, const juce::File& file) {
    file.deleteFile();
    juce::FileOutputStream out(file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream(image, out);
}

}  // namespace

int main(int argc, char** argv) {
    const juce::String arg = argc == 2 ? juce::String(argv[1]) : juce::String();
    if (arg.isEmpty() || arg == "--help" || arg == "-h") {
        std::printf("usage: panel-image-generator OUTPUT_FOLDER\n"
                    "Draws the control panel's embedded images into OUTPUT_FOLDER as PNG files.\n");
        return arg.isEmpty() ? 2 : 0;
    }
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile(arg);
    if (!folder.createDirectory()) {
        std::fprintf(stderr, "panel-image-generator: cannot create %s\n", folder.getFullPathName().toRawUTF8());
        return 1;
    }
    int failures = 0;
    {
        // Fonts and images are released before exit, with the framework's shutdown objects.
        const juce::ScopedJuceInitialiser_GUI framework;
        for (const auto& info : images::kAllImages) {
            const auto image = Painters().at(info.fileName)(info.width, info.height);
            const auto file = folder.getChildFile(juce::String(info.fileName.data(), info.fileName.size()));
            if (image.getWidth() != info.width || image.getHeight() != info.height || !WritePng(image, file)) {
                std::fprintf(stderr, "panel-image-generator: failed to write %s\n", file.getFullPathName().toRawUTF8());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
