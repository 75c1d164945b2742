// Pellorp3Pan on Windows: the control panel program on the system itself. A later start hands
// its command line to the running panel and ends.
#include <cstdio>
#include <string>

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/program/application.h"
#include "panel/instance/instance_channel.h"

namespace {

constexpr const char* kUsage =
    "usage: Pellorp3Pan [/default | /defaults | /init | /shutdown]\n"
    "The Pellor p3 control panel.\n"
    "Switches (the whole command line, exactly):\n"
    "  /default, /defaults  factory defaults, forget the window position, show the window\n"
    "  /init                as /default, then end\n"
    "  /shutdown            end the running panel (and this start)\n"
    "  (none)               start hidden in the tray, or show the running panel\n";

pellor::panel::InstanceChannel* gChannel = nullptr;

juce::JUCEApplicationBase* CreateApplication() { return new pellor::panel::Pellorp3Application(gChannel); }

}  // namespace

int main() {
    // The command line exactly as the application object will be handed it.
    const std::string commandLine = juce::JUCEApplicationBase::getCommandLineParameters().toStdString();
    if (commandLine == "--help" || commandLine == "/?") {
        std::printf("%s", kUsage);
        return 0;
    }
    pellor::panel::InstanceChannel channel;
    if (const auto status = pellor::panel::EndUnlessFirst(channel, commandLine)) return *status;

    gChannel = &channel;
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    return juce::JUCEApplicationBase::main();
}
