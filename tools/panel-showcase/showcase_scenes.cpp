#include "tools/panel-showcase/showcase_scenes.h"

#include "panel/face/skin_layout.h"
#include "panel/routing/loopback_dialog.h"
#include "panel/routing/routemesh_dialog.h"
#include "panel/routing/routemesh_layout.h"
#include "tools/panel-showcase/face_preview.h"

namespace pellor::showcase {

namespace {

// Output attenuated by 9 and 21 dB; the microphone recorded by Windows audio, the DAW's first
// output streamed to Windows recording 3, Windows playback 2 recorded by the DAW on input 5.
MixerState DemoState() {
    MixerState state = DefaultMixerState();
    state.outputAttenuation[0] = 9;
    state.outputAttenuation[1] = 21;
    state.routes[CLIENT_INPUTS][0] = {1, 0, CLIENT_ENDPOINT, 0, 0, 0, 0};
    state.routes[CLIENT_ASIO][0] = {1, 0, CLIENT_ENDPOINT, 0, 2, 0, 0};
    state.routes[CLIENT_ENDPOINT][1] = {1, 0, CLIENT_ASIO, 0, 4, 1, 0};
    state.routes[CLIENT_SPARE][1].exclusive = 1;
    state.routes[CLIENT_ENDPOINT][0].captureRouted = 1;
    state.routes[CLIENT_ENDPOINT][2].captureRouted = 1;
    state.routes[CLIENT_ASIO][4].captureRouted = 1;
    state.mirrorPair2 = 1;
    return state;
}

// Input L/R and output L/R peaks, as the core leaves them in the status block.
const std::array<uint8_t, 4> kMeterBytes{64, 40, 110, 96};

std::unique_ptr<juce::Component> Face(int width) {
    auto face = std::make_unique<FacePreview>(DemoState(), kMeterBytes);
    const int menuBar = face->getHeight() - panel::skin::kDesignHeight * 3 / 4;
    face->setSize(width, menuBar + width * panel::skin::kDesignHeight / panel::skin::kDesignWidth);
    face->tickMeters();
    return face;
}

}  // namespace

std::vector<Scene> MakeScenes() {
    std::vector<Scene> scenes;
    scenes.push_back({"Pellor p3 (large)", "main_large.png", Face(panel::skin::kDesignWidth)});
    scenes.push_back({"Pellor p3 (small)", "main_small.png", Face(panel::skin::kDesignWidth / 2)});

    auto routing = std::make_unique<panel::RouteMeshDialog>();
    routing->setSize(panel::routemesh::kDesignWidth, panel::routemesh::kDesignHeight);
    routing->loadFromState(DemoState());
    scenes.push_back({"RouteMESH", "routemesh.png", std::move(routing)});

    auto loopback = std::make_unique<panel::RouteMeshLoopbackDialog>(0xFF008000);
    loopback->setLoopValue(1);
    scenes.push_back({"RouteMESH Loopback", "loopback.png", std::move(loopback)});
    return scenes;
}

}  // namespace pellor::showcase
