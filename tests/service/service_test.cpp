// The machine service as a user meets it: started, refused a second time on the same socket,
// its folder and socket closed to others, a dead machine's socket replaced, stopped by signals.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/service/service_fixture.h"

namespace {

namespace fs = std::filesystem;
using service_test::ClientProcess;
using service_test::MachineService;
using service_test::Ran;
using service_test::ServiceOptions;

mode_t ModeOf(const std::string& path) {
    struct stat seen{};
    EXPECT_EQ(lstat(path.c_str(), &seen), 0) << path;
    return seen.st_mode;
}

// A folder of the test's own, removed at the end.
struct TempFolder {
    TempFolder() {
        char templ[] = "/tmp/pellor-service-test-XXXXXX";
        path = mkdtemp(templ);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string path;
};

// Runs pellor-machine itself (not as the fixture's service) and gives what it left.
Ran RunMachine(const std::vector<std::string>& arguments, const std::string& folder) {
    return ClientProcess(MachineService::Program(), arguments, folder + "/out").wait(30000);
}

TEST(MachineServiceTest, ReadyWithItsSocketClosedToOthersAndStopsCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        MachineService service;
        ASSERT_TRUE(service.ready()) << service.error();
        EXPECT_EQ(ModeOf(service.runtimeFolder()) & 07777, 0700u);
        const mode_t socket = ModeOf(service.socketPath());
        EXPECT_TRUE(S_ISSOCK(socket));
        EXPECT_EQ(socket & 07777, 0600u);
        EXPECT_TRUE(fs::exists(service.socketPath() + ".lock"));
        EXPECT_EQ(service.stop(signal), 0) << service.log();
        EXPECT_FALSE(fs::exists(service.socketPath()));
        EXPECT_FALSE(fs::exists(service.socketPath() + ".lock"));
        EXPECT_NE(service.log().find("stopping"), std::string::npos) << service.log();
    }
}

TEST(MachineServiceTest, ASecondMachineOnTheSameSocketIsRefusedAndTheFirstServesOn) {
    MachineService service;
    ASSERT_TRUE(service.ready()) << service.error();
    TempFolder other;
    const Ran second = RunMachine({"--runtime", service.runtimeFolder(), "--folder", other.path + "/machine"}, other.path);
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_NE(second.err.find("another machine is running on " + service.socketPath() + " (process " +
                              std::to_string(service.pid()) + ")"),
              std::string::npos)
        << second.err;
    EXPECT_TRUE(S_ISSOCK(ModeOf(service.socketPath())));
    // The machine folder is its own lock too: another socket on the same registry is refused.
    const Ran third = RunMachine({"--runtime", other.path + "/run", "--folder", service.machineFolder()}, other.path);
    EXPECT_EQ(third.status, 1) << third.err;
    EXPECT_NE(third.err.find("is in use by another running machine"), std::string::npos) << third.err;
}

TEST(MachineServiceTest, AKilledMachinesSocketIsReplacedByTheNext) {
    MachineService killed;
    ASSERT_TRUE(killed.ready()) << killed.error();
    EXPECT_EQ(killed.stop(SIGKILL), 128 + SIGKILL);
    ASSERT_TRUE(S_ISSOCK(ModeOf(killed.socketPath()))) << "a killed machine leaves its socket";
    MachineService next(ServiceOptions{.machineFolder = killed.machineFolder(), .runtimeFolder = killed.runtimeFolder()});
    ASSERT_TRUE(next.ready()) << next.error();
    EXPECT_EQ(ModeOf(next.socketPath()) & 07777, 0600u);
}

// Folders a machine must not serve from, and options it must not take: each ends with status 1
// or 2 and the sentence, and leaves no socket.
TEST(MachineServiceTest, RefusesUnsafeFoldersAndBadOptions) {
    TempFolder base;
    const std::string open_folder = base.path + "/open", file = base.path + "/file", link = base.path + "/link";
    fs::create_directory(open_folder);
    chmod(open_folder.c_str(), 0755);
    std::ofstream(file) << "not a folder";
    fs::create_directory_symlink(open_folder, link);
    const std::string squatted = base.path + "/squatted";
    fs::create_directory(squatted);
    chmod(squatted.c_str(), 0700);
    std::ofstream(squatted + "/machine.sock") << "a file where the socket goes";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"--runtime", open_folder}, "is open to other users (mode 0755); make it 0700"},
        {{"--runtime", link}, "is not a folder (a link or a file is there)"},
        {{"--runtime", file}, "is not a folder (a link or a file is there)"},
        {{"--runtime", file + "/below"}, "cannot make the runtime folder"},
        {{"--runtime", squatted}, "exists and is not a socket"},
        {{"--runtime", base.path + "/" + std::string(120, 'x')}, "longer than a local socket's 107 characters"},
        {{"--devices", "0"}, "--devices"},
        {{"--devices", "9"}, "--devices"},
        {{"--folder", ""}, "--folder must name a folder"},
        {{"--frobnicate"}, "--frobnicate"},
    };
    if (geteuid() == 0) {
        const std::string theirs = base.path + "/theirs";
        fs::create_directory(theirs);
        chmod(theirs.c_str(), 0700);
        ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
        cases.push_back({{"--runtime", theirs}, "belongs to user 65534, not to this user (0)"});
    }
    for (Case& c : cases) {
        std::string line = "pellor-machine";
        for (const std::string& a : c.arguments) line += " " + a;
        SCOPED_TRACE(line);
        if (std::find(c.arguments.begin(), c.arguments.end(), "--folder") == c.arguments.end())
            c.arguments.insert(c.arguments.end(), {"--folder", base.path + "/machine"});
        const Ran ran = RunMachine(c.arguments, base.path);
        EXPECT_EQ(ran.status, c.arguments[0] == "--runtime" ? 1 : 2) << "1: refused, 2: a bad command line";
        EXPECT_FALSE(ran.timedOut);
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
    }
    EXPECT_EQ(ModeOf(open_folder) & 07777, 0755u) << "a refused folder is left as found";
    EXPECT_FALSE(fs::exists(base.path + "/" + std::string(120, 'x'))) << "a socket path too long is refused before anything is made";
    EXPECT_TRUE(fs::is_regular_file(squatted + "/machine.sock")) << "a file that is not a socket is not removed";
}

// Connects to `path` as the user `uid` in a child process named with a terminal escape; returns what it met: "refused" when
// connect failed with EACCES or the service closed the connection unasked, "served" when it was
// kept open for a second, else the errno's name.
std::string ConnectAs(uid_t uid, const std::string& path) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        char what = 'x';
        // A hostile name: a terminal escape that would clear the screen of whoever reads the log.
        prctl(PR_SET_NAME, "\x1b[2Jforged", 0, 0, 0);
        if (setgid(uid) == 0 && setuid(uid) == 0) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                what = errno == EACCES ? 'a' : 'e';
            } else {
                pollfd hangup{fd, POLLIN, 0};
                char byte;
                what = poll(&hangup, 1, 5000) == 1 && read(fd, &byte, 1) <= 0 ? 'c' : 's';
            }
        }
        if (write(report[1], &what, 1) != 1) _exit(1);
        _exit(0);
    }
    close(report[1]);
    char what = '?';
    EXPECT_EQ(read(report[0], &what, 1), 1);
    close(report[0]);
    waitpid(child, nullptr, 0);
    switch (what) {
        case 'a': return "refused by the folder";
        case 'c': return "closed by the service";
        case 's': return "served";
        case 'x': return "setuid failed";
        default: return "connect failed otherwise";
    }
}

// Another Unix user reaches neither the folder nor, when the folder is opened to it, the
// machine: the service checks who connected and closes on anyone else.
TEST(MachineServiceTest, AClientOfAnotherUnixUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run a client as another user";
    MachineService service;
    ASSERT_TRUE(service.ready()) << service.error();
    EXPECT_EQ(ConnectAs(65534, service.socketPath()), "refused by the folder");
    // Opened by hand (the service never does): the socket lets the user connect, the service
    // does not.
    ASSERT_EQ(chmod(service.runtimeFolder().c_str(), 0711), 0);
    ASSERT_EQ(chmod(service.socketPath().c_str(), 0666), 0);
    EXPECT_EQ(ConnectAs(65534, service.socketPath()), "closed by the service");
    EXPECT_NE(service.log().find("refused process"), std::string::npos) << service.log();
    EXPECT_NE(service.log().find("user nobody"), std::string::npos) << service.log();
    EXPECT_NE(service.log().find("(?[2Jforged)"), std::string::npos) << "the peer's own name, its escape made harmless";
    EXPECT_EQ(service.log().find('\x1b'), std::string::npos) << service.log();
    chmod(service.runtimeFolder().c_str(), 0700);
}

}  // namespace
