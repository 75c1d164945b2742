#include "tests/service/service_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

extern char** environ;

namespace service_test {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int StatusOf(int wait_status) {
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// Waits for `pid` at most `timeout_ms`, then kills it; *timed_out says which.
int Reap(pid_t pid, int timeout_ms, bool* timed_out) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    int wait_status = 0;
    for (;;) {
        const pid_t got = waitpid(pid, &wait_status, WNOHANG);
        if (got == pid) return StatusOf(wait_status);
        if (got < 0) return -1;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &wait_status, 0);
    *timed_out = true;
    return StatusOf(wait_status);
}

// Starts `program`: standard input /dev/null, output and error into the descriptors given (-1:
// a file of that path), `environment` added to ours. Everything the child needs is made before
// the fork, since a test process has threads.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, int out, int err,
            const std::vector<std::string>& environment) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& added : environment)
            replaced = replaced || entry.compare(0, added.find('=') + 1, added, 0, added.find('=') + 1) == 0;
        if (!replaced) env_text.push_back(entry);
    }
    env_text.insert(env_text.end(), environment.begin(), environment.end());
    std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
    for (std::string& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(in);
    return pid;
}

// Numbers the files of services and clients, unique in this test process.
std::string NextName(const char* what) {
    static std::atomic<int> next{0};
    return std::string(what) + "-" + std::to_string(++next);
}

int OpenOutput(const std::string& path) { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); }

}  // namespace

ClientProcess::ClientProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                             const std::vector<std::string>& environment)
    : outPath_(folder + "/stdout"), errPath_(folder + "/stderr") {
    fs::create_directories(folder);
    const int out = OpenOutput(outPath_), err = OpenOutput(errPath_);
    pid_ = Spawn(program, arguments, out, err, environment);
    close(out);
    close(err);
}

ClientProcess::ClientProcess(ClientProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), outPath_(std::move(other.outPath_)), errPath_(std::move(other.errPath_)),
      ended_(other.ended_), ran_(std::move(other.ran_)) {}

ClientProcess::~ClientProcess() {
    if (pid_ > 0 && !ended_) wait(0);
}

void ClientProcess::signal(int number) const {
    if (pid_ > 0 && !ended_) kill(pid_, number);
}

Ran ClientProcess::wait(int timeout_ms) {
    if (!ended_ && pid_ > 0) {
        ran_.status = Reap(pid_, timeout_ms, &ran_.timedOut);
        ran_.out = ReadAll(outPath_);
        ran_.err = ReadAll(errPath_);
        ended_ = true;
    }
    return ran_;
}

std::string ClientProcess::outputSoFar() const { return ReadAll(outPath_); }
std::string ClientProcess::errorSoFar() const { return ReadAll(errPath_); }

bool ClientProcess::waitForOutput(const std::string& text, int timeout_ms) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (outputSoFar().find(text) == std::string::npos) {
        siginfo_t ended{};  // left for wait() to reap
        if (ended_ || pid_ <= 0 || waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            ended.si_pid != 0 || std::chrono::steady_clock::now() >= deadline)
            return outputSoFar().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string MachineService::Program() { return PELLOR_MACHINE; }

MachineService::MachineService(ServiceOptions options) {
    runtime_ = options.runtimeFolder;
    if (runtime_.empty()) {
        char templ[] = "/tmp/pellor-service-XXXXXX";
        if (mkdtemp(templ) == nullptr) {
            error_ = std::string("mkdtemp: ") + std::strerror(errno);
            return;
        }
        runtime_ = templ;
        ownsRuntime_ = true;
    }
    socket_ = runtime_ + "/machine.sock";
    machineFolder_ = options.machineFolder.empty() ? runtime_ + "/machine" : options.machineFolder;
    logPath_ = runtime_ + "/" + NextName("service") + ".log";
    std::vector<std::string> arguments{"--runtime", runtime_, "--folder", machineFolder_, "--json"};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    const int log_file = OpenOutput(logPath_);
    pid_ = Spawn(Program(), arguments, ready[1], log_file, {});
    close(ready[1]);
    close(log_file);

    // The ready line: one JSON object naming the socket and the process.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.readyTimeoutMs);
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{ready[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            error_ = "pellor-machine was not ready after " + std::to_string(options.readyTimeoutMs) + " ms";
            break;
        }
        char chunk[512];
        const ssize_t got = read(ready[0], chunk, sizeof chunk);
        if (got <= 0) {
            error_ = "pellor-machine ended before it was ready";
            break;
        }
        line.append(chunk, static_cast<size_t>(got));
    }
    close(ready[0]);
    if (error_.empty()) {
        const nlohmann::json said = nlohmann::json::parse(line.substr(0, line.find('\n')), nullptr, false);
        if (!said.is_object() || said.value("socket", "") != socket_ || said.value("pid", 0) != pid_)
            error_ = "pellor-machine's ready line is not what it should be: " + line;
    }
    ready_ = error_.empty();
    if (!ready_) {
        stop(SIGKILL, 5000);
        error_ += "; its log:\n" + log();
    }
}

MachineService::~MachineService() {
    if (pid_ > 0 && !ended_) {
        const int status = stop();
        if (ready_) {
            EXPECT_EQ(status, 0) << "pellor-machine did not stop cleanly on SIGTERM; its log:\n" << log();
        }
    }
    if (ready_) {
        EXPECT_FALSE(fs::exists(socket_)) << "pellor-machine left its socket behind";
    }
    std::error_code ignored;
    if (ownsRuntime_) fs::remove_all(runtime_, ignored);
}

std::string MachineService::log() const { return ReadAll(logPath_); }

ClientProcess MachineService::start(const std::string& program, const std::vector<std::string>& arguments) const {
    return ClientProcess(program, arguments, runtime_ + "/" + NextName("client"),
                         {"PELLOR_MACHINE_SOCKET=" + socket_});
}

Ran MachineService::run(const std::string& program, const std::vector<std::string>& arguments, int timeout_ms) const {
    return start(program, arguments).wait(timeout_ms);
}

int MachineService::stop(int signal, int timeout_ms) {
    if (pid_ <= 0 || ended_) return status_;
    kill(pid_, signal);
    return waitForExit(timeout_ms);
}

int MachineService::waitForExit(int timeout_ms) {
    if (pid_ <= 0 || ended_) return status_;
    bool timed_out = false;
    status_ = Reap(pid_, timeout_ms, &timed_out);
    ended_ = true;
    if (timed_out) error_ = "pellor-machine did not end within " + std::to_string(timeout_ms) + " ms and was killed";
    return status_;
}

}  // namespace service_test
