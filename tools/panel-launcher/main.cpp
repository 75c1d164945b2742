// Pellorp3Pan: the control panel program. It boots a machine in real time with the Pellor p3
// plugged in and runs the panel as a user program of that machine, or with --attach runs the
// panel as a process of a running machine. While it runs, the machine can be acted on from
// standard input (plug, unplug, sleep, resume, quit) or by timed options. A second start passes
// its command line to the running program and ends.
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/program/application.h"
#include "panel/instance/instance_channel.h"
#include "panel/testing/panel_machine.h"
#include "platform/win32/machine_process.h"
#include "platform/win32/remote_session.h"
#include "tools/common/machine_folder.h"
#include "tools/common/service_socket.h"

namespace {

constexpr const char* kUsage =
    "usage: Pellorp3Pan [machine options] [/default | /defaults | /init | /shutdown]\n"
    "The Pellor p3 control panel, on a machine that runs while the panel does.\n"
    "Panel switches (the whole rest of the command line, exactly):\n"
    "  /default, /defaults  factory defaults, forget the window position, show the window\n"
    "  /init                as /default, then end\n"
    "  /shutdown            end the running panel (and this start)\n"
    "  (none)               start hidden in the tray, or show the running panel\n"
    "Machine options:\n"
    "  --no-device          boot without the device plugged in\n"
    "  --at SECONDS ACTION  act on the machine SECONDS after start (repeatable)\n"
    "  --machine-folder DIR keep the machine's registry in DIR\n"
    "  --attach[=SOCKET]    run on the running machine serving SOCKET instead of booting one\n"
    "                       (default $PELLOR_MACHINE_SOCKET, else the user's runtime folder's\n"
    "                       pellor-p3/machine.sock); not with --no-device or --machine-folder\n"
    "  --help               show this text\n"
    "Actions, also typed one per line on standard input: plug, unplug, sleep, resume,\n"
    "asio-start, asio-stop (an ASIO-style host streaming or not; not when attached), quit.\n";

struct TimedAction {
    // Counted on the machine's scheduler clock from the moment Console() begins.
    double seconds;
    std::string action;
};

struct LauncherOptions {
    pellor::launcher::PanelMachineOptions machine;
    std::string attach;  // the running machine's socket; empty: boot one
    std::vector<TimedAction> timed;
    std::vector<std::string> panelArguments;  // everything that is not a machine option
    bool help = false;
};

// "quit" belongs to the launcher itself; the other words are the machine's, so its own list
// decides about them.
bool IsAction(const std::string& word) { return word == "quit" || pellor::launcher::PanelMachine::IsAction(word); }

// Takes the machine options out of the arguments; nothing, with the reason in *error, when one
// is malformed.
std::optional<LauncherOptions> ParseOptions(int argc, char* argv[], std::string* error) {
    LauncherOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--attach" || arg.rfind("--attach=", 0) == 0) {
            options.attach = arg == "--attach" ? tools::DefaultServiceSocket() : arg.substr(9);
            if (options.attach.empty()) {
                *error = "--attach= needs the machine's socket";
                return std::nullopt;
            }
        } else if (arg == "--no-device") {
            options.machine.plugged = false;
        } else if (arg == "--machine-folder") {
            if (i + 1 >= argc || argv[i + 1][0] == 0) {
                *error = "--machine-folder needs a folder";
                return std::nullopt;
            }
            options.machine.folder = argv[++i];
        } else if (arg == "--at") {
            if (i + 2 >= argc) {
                *error = "--at needs SECONDS and an ACTION";
                return std::nullopt;
            }
            char* end = nullptr;
            const double seconds = std::strtod(argv[i + 1], &end);
            if (end == argv[i + 1] || *end != 0 || !(seconds >= 0)) {
                *error = std::string("--at ") + argv[i + 1] + ": SECONDS must be a number, 0 or more";
                return std::nullopt;
            }
            if (!IsAction(argv[i + 2])) {
                *error = std::string("--at: ") + argv[i + 2] + " is not an action; actions are " +
                         pellor::launcher::PanelMachine::kActions + ", quit";
                return std::nullopt;
            }
            options.timed.push_back({seconds, argv[i + 2]});
            i += 2;
        } else {
            options.panelArguments.push_back(arg);
        }
    }
    if (!options.attach.empty() && (!options.machine.plugged || !options.machine.folder.empty())) {
        *error = "--attach runs on the running machine: --no-device and --machine-folder are its own";
        return std::nullopt;
    }
    return options;
}

// The command line as the framework hands it to the application: arguments joined by blanks,
// those with a blank quoted.
juce::String CommandLineOf(const std::vector<std::string>& arguments) {
    juce::String line;
    for (const auto& argument : arguments) {
        const juce::String arg(argument);
        // The arguments "a b" and c become "a b" c, with the quotes kept; one already quoted is
        // not quoted twice. The blank after the last argument is trimmed at the end.
        line << (arg.containsChar(' ') && !arg.isQuotedString() ? arg.quoted('"') : arg) << ' ';
    }
    return line.trim();
}

void Quit() {
    // Console() runs outside the message thread, so the request is posted there instead of being
    // made directly.
    juce::MessageManager::callAsync([] { juce::JUCEApplicationBase::quit(); });
}

// What the console acts on: the machine this program booted, or the running machine it attached
// to. The console runs on a thread of its own (a machine thread of a booted machine).
class Machine {
public:
    virtual ~Machine() = default;
    // Runs one action; false with the reason when it does not apply now or is refused.
    virtual bool act(const std::string& action, std::string* why) = 0;
    virtual double secondsSinceStart() = 0;
    virtual void pause(int ms) = 0;
    virtual void startConsole(std::function<void()> console) = 0;
    virtual void joinConsole() = 0;
};

class BootedMachine final : public Machine {
public:
    explicit BootedMachine(const pellor::launcher::PanelMachineOptions& options) : host_(options), start_(host_.scheduler().now()) {}
    bool act(const std::string& action, std::string* why) override {
        if (host_.act(action)) return true;
        *why = action + " does not apply now";
        return false;
    }
    double secondsSinceStart() override { return static_cast<double>(host_.scheduler().now() - start_) / 1e9; }
    void pause(int ms) override { host_.scheduler().sleepFor(machine::Milliseconds(ms)); }
    void startConsole(std::function<void()> console) override { console_ = host_.scheduler().spawn("console", std::move(console)); }
    void joinConsole() override { host_.scheduler().join(console_); }

private:
    pellor::launcher::PanelMachine host_;
    machine::TimeNs start_;
    machine::ThreadHandle console_{};
};

class AttachedMachine final : public Machine {
public:
    explicit AttachedMachine(std::unique_ptr<win32::remote::Session> session) : session_(std::move(session)) {}
    bool act(const std::string& action, std::string* why) override {
        if (action == "asio-start" || action == "asio-stop") {
            *why = action + " is not available when attached (the ASIO-style host is the booted machine's)";
            return false;
        }
        std::string reply;
        std::string error;
        if (session_->request(action, {}, &reply, &error)) return true;
        *why = action + " refused by the machine: " + error;
        return false;
    }
    double secondsSinceStart() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    void pause(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void startConsole(std::function<void()> console) override { console_ = std::thread(std::move(console)); }
    void joinConsole() override { console_.join(); }

private:
    std::unique_ptr<win32::remote::Session> session_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::thread console_;
};

// Runs the timed actions and the lines typed on standard input until `stopping`.
void Console(Machine& machine, std::vector<TimedAction> timed, const std::atomic<bool>& stopping) {
    bool inputOpen = true;
    std::string line;
    auto run = [&machine](const std::string& action) {
        if (action == "quit") return Quit();
        std::string why;
        if (!machine.act(action, &why)) std::fprintf(stderr, "Pellorp3Pan: %s\n", why.c_str());
        else std::fprintf(stderr, "Pellorp3Pan: %s\n", action.c_str());
    };
    while (!stopping.load()) {
        for (auto it = timed.begin(); it != timed.end();) {
            if (machine.secondsSinceStart() < it->seconds) {
                ++it;
                continue;
            }
            run(it->action);
            it = timed.erase(it);
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (!inputOpen || ::poll(&input, 1, 0) <= 0) {
            machine.pause(50);
            continue;
        }
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) != 1) {
            inputOpen = false;
            continue;
        }
        if (c != '\n') {
            line += c;
            continue;
        }
        if (IsAction(line)) run(line);
        else if (!line.empty())
            std::fprintf(stderr, "Pellorp3Pan: actions are %s, quit\n", pellor::launcher::PanelMachine::kActions);
        line.clear();
    }
}

// createInstance is a plain function pointer and takes no arguments, so the channel reaches
// CreateApplication() through this global. It points at a local of main() and must be set before
// JUCE starts.
pellor::panel::InstanceChannel* gChannel = nullptr;

// JUCE's main() owns the returned object and deletes it.
juce::JUCEApplicationBase* CreateApplication() { return new pellor::panel::Pellorp3Application(gChannel); }

}  // namespace

int main(int argc, char* argv[]) {
    std::string error;
    const auto options = ParseOptions(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "Pellorp3Pan: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::printf("%s", kUsage);
        return 0;
    }
    const auto commandLine = CommandLineOf(options->panelArguments);

    pellor::panel::InstanceChannel channel;
    if (const auto status = pellor::panel::EndUnlessFirst(channel, commandLine)) return *status;

    // The folder's registry belongs to one running machine (a second start forwarded above).
    tools::MachineFolderLock folder_lock;
    if (!options->machine.folder.empty() && !folder_lock.acquire(options->machine.folder, &error)) {
        std::fprintf(stderr, "Pellorp3Pan: %s\n", error.c_str());
        return 1;
    }

    std::unique_ptr<Machine> machine;
    if (options->attach.empty()) {
        machine = std::make_unique<BootedMachine>(options->machine);
    } else {
        auto session = win32::remote::Session::attach(options->attach, {.name = "Pellorp3Pan"}, &error);
        if (!session) {
            std::fprintf(stderr, "Pellorp3Pan: %s\n", error.c_str());
            return 1;
        }
        machine = std::make_unique<AttachedMachine>(std::move(session));
    }
    std::atomic<bool> stopping{false};
    machine->startConsole([&] { Console(*machine, options->timed, stopping); });

    int result = 0;
    {
        // Attached, this program is the panel's process already.
        std::optional<win32::UserProcess> panel;
        std::optional<win32::UserProcess::Scope> scope;
        if (options->attach.empty()) scope.emplace(panel.emplace("Pellorp3Pan"));
        std::vector<const char*> panelArgv{argv[0]};
        for (const auto& argument : options->panelArguments) panelArgv.push_back(argument.c_str());
        gChannel = &channel;
        juce::JUCEApplicationBase::createInstance = &CreateApplication;
        result = juce::JUCEApplicationBase::main(static_cast<int>(panelArgv.size()), panelArgv.data());
    }
    stopping.store(true);
    machine->joinConsole();
    return result;
}
