// The single-instance rule with real processes of the panel program: each start runs in a
// home and runtime folder of the test's own, and the main window is looked up on the X server
// by its title.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kTitle = "Pellor p3 v1.1.0.0";

class PanelProcesses : public ::testing::Test {
protected:
    PanelProcesses()
        : root(std::filesystem::temp_directory_path() / ("pellor-instances-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "home");
        std::filesystem::create_directories(root / "run");
        std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all);
        display = XOpenDisplay(nullptr);
    }
    ~PanelProcesses() override {
        for (pid_t pid : running) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (display != nullptr) XCloseDisplay(display);
        std::filesystem::remove_all(root);
    }

    pid_t start(const std::vector<std::string>& arguments) {
        std::vector<std::string> env = {"HOME=" + (root / "home").string(), "XDG_RUNTIME_DIR=" + (root / "run").string(),
                                        "XDG_CONFIG_HOME=" + (root / "home" / ".config").string()};
        if (const char* d = std::getenv("DISPLAY")) env.push_back(std::string("DISPLAY=") + d);
        if (const char* x = std::getenv("XAUTHORITY")) env.push_back(std::string("XAUTHORITY=") + x);
        std::vector<std::string> args{PELLOR_PANEL_PROGRAM};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        running.push_back(pid);
        return pid;
    }

    // The exit status once the process ended within `timeoutMs`.
    std::optional<int> waitExit(pid_t pid, int timeoutMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 50) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(running, pid);
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    // Whether a window with the panel's title is mapped and viewable.
    bool windowViewable(Window window) {
        XTextProperty name{};
        bool found = false;
        // The name may be of any text type (the framework writes UTF-8), so compare its bytes.
        if (XGetWMName(display, window, &name) && name.value != nullptr) {
            XWindowAttributes attributes{};
            found = std::string(reinterpret_cast<const char*>(name.value), name.nitems) == kTitle &&
                    XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
            XFree(name.value);
        }
        if (found) return true;
        Window rootWindow, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &rootWindow, &parent, &children, &count)) return false;
        for (unsigned i = 0; i < count && !found; ++i) found = windowViewable(children[i]);
        if (children != nullptr) XFree(children);
        return found;
    }
    bool panelShown(int timeoutMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 100) {
            if (windowViewable(DefaultRootWindow(display))) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    bool socketReady(int timeoutMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 50) {
            if (std::filesystem::exists(root / "run" / "Pellorp3Pan.socket")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    std::string settings() {
        std::ifstream in(root / "home" / ".config" / "Pellor p3" / "Pellor p3.settings");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path root;
    Display* display = nullptr;
    std::vector<pid_t> running;
};

TEST_F(PanelProcesses, ASecondStartShowsTheFirstsWindowAndShutdownEndsIt) {
    ASSERT_NE(display, nullptr);
    const pid_t first = start({});
    ASSERT_TRUE(socketReady(10000));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(panelShown(0)) << "started without a switch, the window stays hidden";

    for (const std::vector<std::string>& notASwitch : {std::vector<std::string>{" /default"},
                                                       std::vector<std::string>{"/DEFAULT"}, std::vector<std::string>{}}) {
        EXPECT_EQ(waitExit(start(notASwitch), 10000), 0);
    }
    EXPECT_TRUE(panelShown(5000));
    EXPECT_FALSE(waitExit(first, 0).has_value()) << "the first instance keeps running";

    EXPECT_EQ(waitExit(start({"/shutdown"}), 10000), 0);
    EXPECT_EQ(waitExit(first, 15000), 0);
}

TEST_F(PanelProcesses, InitAppliesFactoryDefaultsAndEnds) {
    EXPECT_EQ(waitExit(start({"/init"}), 20000), 0);
    const auto saved = settings();
    // Factory defaults select the microphone input with phantom power off.
    EXPECT_NE(saved.find("name=\"input_select\" val=\"1\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("name=\"phantom_power\" val=\"0\""), std::string::npos) << saved;
    EXPECT_EQ(waitExit(start({"/shutdown"}), 10000), 0);  // nothing runs: ends at once
}

}  // namespace
