// The machine service as its programs meet it, for tests that run real Linux processes: the
// built pellor-machine started in a fresh runtime folder of its own, waited for until it says
// it is ready, and stopped the way a user stops it (SIGTERM, exit status 0 checked); client
// programs started beside it with a time-out, their output and exit status kept.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace service_test {

struct Ran {
    int status = -1;        // exit status; 128 + the signal when one ended it
    bool timedOut = false;  // killed (SIGKILL) when its time ran out
    std::string out;
    std::string err;
};

// A program running beside the test, its standard output and error going to files of `folder`
// and its standard input /dev/null. `environment` entries ("NAME=value") are added to the test's.
class ClientProcess {
public:
    ClientProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                  const std::vector<std::string>& environment = {});
    ~ClientProcess();  // kills it when still running
    ClientProcess(ClientProcess&& other) noexcept;
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int number) const;
    // Waits for it to end, at most `timeout_ms` (then SIGKILL), and gives what it left.
    Ran wait(int timeout_ms);
    // Its standard output and error so far.
    std::string outputSoFar() const;
    std::string errorSoFar() const;
    // Waits until its standard output holds `text` (true), it ended, or `timeout_ms` passed.
    bool waitForOutput(const std::string& text, int timeout_ms) const;

private:
    pid_t pid_ = -1;
    std::string outPath_, errPath_;
    bool ended_ = false;
    Ran ran_;
};

struct ServiceOptions {
    std::vector<std::string> arguments;  // more options of pellor-machine: --devices 2, --unplugged …
    std::string machineFolder;           // --folder; empty: a folder inside the runtime folder
    std::string runtimeFolder;           // --runtime; empty: a fresh one (mkdtemp), removed at the end
    int readyTimeoutMs = 30000;
};

class MachineService {
public:
    // The path of the built pellor-machine.
    static std::string Program();

    explicit MachineService(ServiceOptions options = {});
    // Stops it (when stop was not called), checks the exit status 0 and the socket gone, and
    // removes the runtime folder it made.
    ~MachineService();
    MachineService(const MachineService&) = delete;
    MachineService& operator=(const MachineService&) = delete;

    // Whether it printed its ready line in time; otherwise error() says what happened.
    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }
    pid_t pid() const { return pid_; }
    const std::string& socketPath() const { return socket_; }
    const std::string& runtimeFolder() const { return runtime_; }
    const std::string& machineFolder() const { return machineFolder_; }
    // What it wrote on standard error so far (its log).
    std::string log() const;

    // Starts `program` with `arguments`, PELLOR_MACHINE_SOCKET naming this machine's socket.
    ClientProcess start(const std::string& program, const std::vector<std::string>& arguments) const;
    // start, then wait.
    Ran run(const std::string& program, const std::vector<std::string>& arguments, int timeout_ms = 30000) const;

    // Sends `signal` and waits for the service to end (SIGKILL after `timeout_ms`); returns its
    // exit status as Ran::status does. The destructor then only cleans up.
    int stop(int signal = 15, int timeout_ms = 30000);
    // Waits for a service that was asked to stop otherwise (a shutdown request).
    int waitForExit(int timeout_ms = 30000);

private:
    std::string runtime_, machineFolder_, socket_, logPath_;
    bool ownsRuntime_ = false;  // made by mkdtemp here, removed at the end
    pid_t pid_ = -1;
    bool ready_ = false;
    bool ended_ = false;
    int status_ = -1;
    std::string error_;
};

}  // namespace service_test
