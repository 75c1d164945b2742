#include "platform/win32/tests/remote_test_fixture.h"


#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace win32::remote::testing {

bool TestRequests::request(const Account& account, const std::string& verb, const std::vector<std::string>& arguments,
                           std::string* reply, std::string* error) {
    if (verb == "status" && arguments.empty()) {
        *reply = "user " + account.sid;
        return true;
    }
    *error = "unknown request \"" + verb + "\"; the requests are: status";
    return false;
}

RemoteMachine::RemoteMachine() {
    pellor::SystemOptions options;
    options.realtime = true;
    options.endpointDriver = false;
    options.onViolation = [](const std::string& text) { ADD_FAILURE() << "verifier: " << text; };
    system_ = std::make_unique<pellor::PellorSystem>(options);
    system_->plug();
    host_ = std::make_unique<ServiceHost>(system_->services(), requests_);

    char folder[] = "/tmp/pellor-remote-XXXXXX";
    if (mkdtemp(folder) == nullptr) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    folder_ = folder;
    socketPath_ = folder_ + "/machine.sock";
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath_.c_str());
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
        ADD_FAILURE() << "listen on " << socketPath_ << ": " << std::strerror(errno);
    acceptor_ = std::thread([this] {
        for (;;) {
            int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;
            }
            host_->serve(connection);
        }
    });
}

RemoteMachine::~RemoteMachine() {
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    ::close(listener_);
    host_->stop();
    host_.reset();
    system_.reset();
    ::unlink(socketPath_.c_str());
    ::rmdir(folder_.c_str());
}

pid_t RemoteMachine::start(const std::string& name, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{REMOTE_PROGRAM, name, socketPath_};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    int failed = posix_spawn(&child, REMOTE_PROGRAM, nullptr, nullptr, argv.data(), environ);
    if (failed != 0) ADD_FAILURE() << "posix_spawn " << REMOTE_PROGRAM << ": " << std::strerror(failed);
    return child;
}

int RemoteMachine::finish(pid_t child, int timeout_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int status = 0;
        pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int RemoteMachine::run(const std::string& name, const std::vector<std::string>& arguments, int timeout_ms) {
    return finish(start(name, arguments), timeout_ms);
}

bool RemoteMachine::waitForProcesses(size_t count, int timeout_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (host_->processes().size() != count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace win32::remote::testing
