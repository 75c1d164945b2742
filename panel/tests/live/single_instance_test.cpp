// The single-instance rule with real processes of the panel program: each start runs in a
// home and runtime folder of the test's own, and the main window is looked up on the X server
// by its title.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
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
        // Windows of other programs on the display may go while they are looked at.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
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
        // This test's environment (display, sanitizer options) with a home and runtime folder
        // of its own.
        std::vector<std::string> env = {"HOME=" + (root / "home").string(), "XDG_RUNTIME_DIR=" + (root / "run").string(),
                                        "XDG_CONFIG_HOME=" + (root / "home" / ".config").string()};
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            const auto name = entry.substr(0, entry.find('='));
            if (name != "HOME" && name != "XDG_RUNTIME_DIR" && name != "XDG_CONFIG_HOME") env.push_back(entry);
        }
        std::vector<std::string> args{PELLOR_PANEL_PROGRAM};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The programs' output goes to a log of their own: a program left running must not keep
        // the test's output open.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (root / "panel.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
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

    // The process that owns a window, as the framework records it (0 when not recorded).
    pid_t ownerOf(Window window) {
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (pidAtom != None &&
            XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
            data != nullptr && count == 1 && format == 32)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        if (data != nullptr) XFree(data);
        return pid;
    }

    enum class Panel { absent, hidden, shown };

    // The window titled `title` of process `owner` below `window` (other programs on the same
    // display may show panels of their own).
    Panel panelOf(Window window, pid_t owner, const std::string& title = kTitle) {
        XTextProperty name{};
        Panel found = Panel::absent;
        // The name may be of any text type (the framework writes UTF-8), so compare its bytes.
        if (XGetWMName(display, window, &name) && name.value != nullptr) {
            XWindowAttributes attributes{};
            if (std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title &&
                ownerOf(window) == owner && XGetWindowAttributes(display, window, &attributes))
                found = attributes.map_state == IsViewable ? Panel::shown : Panel::hidden;
            XFree(name.value);
        }
        if (found != Panel::absent) return found;
        Window rootWindow, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &rootWindow, &parent, &children, &count)) return Panel::absent;
        for (unsigned i = 0; i < count && found == Panel::absent; ++i) found = panelOf(children[i], owner, title);
        if (children != nullptr) XFree(children);
        return found;
    }
    // Whether the main window of `owner` is (or within `timeoutMs` becomes) `wanted`.
    bool panelBecomes(pid_t owner, Panel wanted, int timeoutMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 100) {
            if (panelOf(DefaultRootWindow(display), owner) == wanted) return true;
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
    // Started without a switch, the window is created and hidden (and stays so), and so are the
    // windows it opens on demand.
    ASSERT_TRUE(panelBecomes(first, Panel::hidden, 20000));
    EXPECT_FALSE(panelBecomes(first, Panel::shown, 500));
    for (const char* title : {"RouteMESH", "RouteMESH Loopback", "About Pellor p3"})
        EXPECT_EQ(panelOf(DefaultRootWindow(display), first, title), Panel::hidden) << title;

    for (const std::vector<std::string>& notASwitch : {std::vector<std::string>{" /default"},
                                                       std::vector<std::string>{"/DEFAULT"}, std::vector<std::string>{}}) {
        EXPECT_EQ(waitExit(start(notASwitch), 10000), 0);
    }
    EXPECT_TRUE(panelBecomes(first, Panel::shown, 5000));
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
