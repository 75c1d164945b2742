// pellor-machine: the machine as a service. It boots the composed PC in real time with the
// Pellor p3 plugged in and the ASIO driver registered, and serves the user programs that attach
// to it over a local socket: each connection becomes a program's thread on the machine. It runs
// until SIGTERM, SIGINT or a shutdown request, then ends every program's process there, shuts
// the machine down (its registry stays in the machine folder) and removes its socket.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <poll.h>
#include <pwd.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "platform/win32/machine_service_host.h"
#include "system/pellor_system.h"
#include "tests/asio-host/asio_machine.h"
#include "tools/common/machine_folder.h"
#include "tools/common/service_socket.h"
#include "tools/pellor-machine/machine_control.h"
#include "tools/pellor-machine/service_listener.h"

namespace {

struct Options {
    std::string runtime;  // empty: the folder of the default socket
    std::string folder;
    size_t devices = 1;
    uint64_t seed = 1;
    bool unplugged = false;
    bool json = false;
};

// The name the kernel gives a process (its command, as ps shows it).
// A connecting process's name for the log. The peer chose it (any process may rename itself,
// one of another user too), so control characters become '?' and cannot forge or rewrite log
// lines on a terminal.
std::string ProcessName(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return name.empty() ? "?" : name;
}

std::string UserName(uid_t uid) {
    const passwd* entry = getpwuid(uid);
    return entry != nullptr ? entry->pw_name : std::to_string(uid);
}

// SIGINT and SIGTERM arrive as reads of a descriptor, on the thread that polls it; every
// thread the machine starts afterwards inherits the blocked mask.
int BlockStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a program that hangs up is an error on its socket, not our end
    return signalfd(-1, &stop, SFD_CLOEXEC);
}

// After the first stop signal a second ends the service at once.
void UnblockStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
}

// The programs attached, as status lists them.
nlohmann::json ProcessList(const std::vector<win32::remote::ServiceHost::ProcessInfo>& processes) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : processes)
        list.push_back({{"pid", p.pid}, {"name", p.name}, {"user", p.user}, {"handles", p.handles}, {"views", p.views}});
    return list;
}

// The machine's requests, each change logged with who asked and its outcome.
class LoggedRequests final : public win32::remote::MachineRequests {
public:
    explicit LoggedRequests(tools::MachineControl& control) : control_(control) {}
    bool request(const win32::Account& account, const std::string& verb, const std::vector<std::string>& arguments,
                 std::string* reply, std::string* error) override {
        const bool ok = control_.request(account, verb, arguments, reply, error);
        if (tools::MachineControl::Changes(verb)) {
            std::string asked = verb;
            for (const std::string& a : arguments) asked += " " + a;
            std::fprintf(stderr, "pellor-machine: %s (user %s%s%s): %s\n", asked.c_str(), account.sid.c_str(),
                         account.network ? ", network" : "", account.lowIntegrity ? ", low integrity" : "",
                         ok ? reply->c_str() : error->c_str());
        }
        return ok;
    }

private:
    tools::MachineControl& control_;
};

// Hands each connection of this Linux user to the host until a stop signal or the shutdown
// request; returns why it stopped.
std::string AcceptUntilStopped(tools::ServiceListener& listener, win32::remote::ServiceHost& host, int signals, int stop) {
    std::set<pid_t> attached;  // the Linux processes seen connecting, while they live
    for (;;) {
        pollfd waits[] = {{listener.descriptor(), POLLIN, 0}, {signals, POLLIN, 0}, {stop, POLLIN, 0}};
        if (poll(waits, 3, -1) < 0) continue;  // EINTR: nothing to do but wait again
        if (waits[1].revents != 0) {
            signalfd_siginfo signal{};
            const bool read_one = read(signals, &signal, sizeof signal) == sizeof signal;
            UnblockStopSignals();
            return read_one ? strsignal(static_cast<int>(signal.ssi_signo)) : "a signal";
        }
        if (waits[2].revents != 0) return "the shutdown request";
        tools::PeerCredentials peer;
        for (int connection; (connection = listener.accept(&peer)) >= 0;) {
            const std::string who = "process " + std::to_string(peer.pid) + " (" + ProcessName(peer.pid) + "), user " +
                                    UserName(peer.uid);
            if (peer.uid != geteuid()) {
                std::fprintf(stderr, "pellor-machine: refused %s: only %s's programs may attach\n", who.c_str(),
                             UserName(geteuid()).c_str());
                close(connection);
                continue;
            }
            // A program opens a connection per thread: its first one is logged.
            std::erase_if(attached, [](pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; });
            if (attached.insert(peer.pid).second) std::fprintf(stderr, "pellor-machine: %s attached\n", who.c_str());
            host.serve(connection);
        }
    }
}

int Serve(const Options& options) {
    std::string socket_path = tools::DefaultServiceSocket();
    std::string runtime = std::filesystem::path(socket_path).parent_path().string();
    if (!options.runtime.empty()) {
        runtime = options.runtime;
        socket_path = (std::filesystem::path(runtime) / "machine.sock").string();
    }
    std::string error;
    tools::ServiceListener listener;
    if (!tools::SocketPathFits(socket_path, &error) || !tools::PrepareRuntimeFolder(runtime, &error) ||
        !listener.lock(socket_path, &error)) {
        std::fprintf(stderr, "pellor-machine: %s\n", error.c_str());
        return 1;
    }
    tools::MachineFolderLock folder_lock;
    if (!folder_lock.acquire(options.folder, &error)) {
        std::fprintf(stderr, "pellor-machine: %s\n", error.c_str());
        return 1;
    }
    const int signals = BlockStopSignals();
    const int stop = eventfd(0, EFD_CLOEXEC);
    if (signals < 0 || stop < 0) {
        std::perror("pellor-machine: cannot wait for signals");
        return 1;
    }

    std::fprintf(stderr, "pellor-machine: booting (%zu device(s), seed %llu, folder %s)\n", options.devices,
                 static_cast<unsigned long long>(options.seed), options.folder.c_str());
    {
        pellor::PellorSystem system(pellor::SystemOptions{
            .seed = options.seed, .realtime = true, .folder = options.folder, .devices = options.devices});
        // The ASIO driver registered as its installer leaves it, and device 1's bench.
        asio_tool::AsioMachine bench(system.machine());
        win32::remote::ServiceHost* serving = nullptr;  // set once made; requests come only after
        tools::MachineControl control(system, !options.unplugged,
                                      {.processes = [&serving] { return ProcessList(serving->processes()); },
                                       .shutdown =
                                           [stop] {
                                               const uint64_t one = 1;
                                               if (write(stop, &one, sizeof one) != sizeof one) std::abort();
                                           },
                                       .bench = &bench});
        LoggedRequests requests(control);
        win32::remote::ServiceHost host(system.services(), requests);
        serving = &host;
        if (!listener.listen(&error)) {
            std::fprintf(stderr, "pellor-machine: %s\n", error.c_str());
            return 1;
        }
        if (options.json)
            std::printf("%s\n", nlohmann::json{{"socket", socket_path}, {"pid", getpid()}, {"runtime", runtime},
                                               {"folder", options.folder}, {"devices", options.devices},
                                               {"plugged", !options.unplugged}}.dump().c_str());
        else
            std::printf("pellor-machine: ready on %s (process %d)\n", socket_path.c_str(), static_cast<int>(getpid()));
        std::fflush(stdout);

        const std::string why = AcceptUntilStopped(listener, host, signals, stop);
        std::fprintf(stderr, "pellor-machine: stopping (%s)\n", why.c_str());
        listener.close();
        host.stop();
    }
    close(stop);
    close(signals);
    std::fprintf(stderr, "pellor-machine: stopped; the registry is kept in %s\n", options.folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stderr, nullptr, _IOLBF, 0);
    CLI::App app{"The simulated machine as a service: boots the PC in real time with the Pellor p3 plugged in and "
                 "serves the programs that attach to it (asio-host, pellorctl, the panel) over a local socket."};
    Options options;
    options.folder = tools::DefaultMachineFolder("pellor-machine");
    app.add_option("--runtime", options.runtime,
                   "the folder of the socket machine.sock and its lock (default the folder of " + tools::DefaultServiceSocket() +
                       "; made 0700 if missing)");
    app.add_option("--folder", options.folder,
                   "the machine's folder, where its registry survives between runs (default " + options.folder + ")");
    app.add_option("--devices", options.devices, "USB ports, each with a Pellor p3")->check(CLI::Range(1, 8));
    app.add_option("--seed", options.seed, "seed of the machine's choices");
    app.add_flag("--unplugged", options.unplugged, "boot with no device plugged in (plug them with a plug request)");
    app.add_flag("--json", options.json, "print the ready line as one JSON object (socket, pid, folders, devices)");
    app.footer("Programs attach with --attach[=SOCKET] (asio-host, pellorctl, Pellorp3Pan, pellor-demo). Requests: plug [N], "
               "unplug [N], sleep, resume, status (JSON), shutdown, and device 1's bench (input, cable, watch, xruns). "
               "SIGTERM, Ctrl-C or shutdown stops it: its programs' processes end, the registry stays in --folder, the "
               "socket goes. Exit status 0 when it stopped so, 1 when it could not serve (a folder refused, another machine "
               "on the socket), 2 for a bad command line.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;  // --help is a ParseError too
    }
    if (options.folder.empty()) {
        std::fprintf(stderr, "pellor-machine: --folder must name a folder\n");
        return 2;
    }
    try {
        return Serve(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellor-machine: %s\n", e.what());
        return 1;
    }
}
