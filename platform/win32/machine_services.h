// The system services of the machine itself: each call runs in the caller's thread on the
// machine's kernel (object manager, I/O manager, device interfaces, dispatcher objects,
// registry, debug log). The machine makes one and installs it while it runs.
#pragma once

#include <memory>

#include "platform/win32/system_services.h"

namespace machine {
struct MachineThread;
}

namespace win32 {

class MachineServices final : public sys::SystemServices {
public:
    MachineServices();
    ~MachineServices() override;  // joins the threads programs started (they must have returned)

    sys::Status close(sys::Handle handle) override;
    sys::Status open(const std::string& path, uint32_t access, uint32_t share, sys::Handle* handle) override;
    sys::Status deviceControl(sys::Handle file, uint32_t code, uint64_t input, uint32_t input_bytes, uint64_t output,
                              uint32_t output_bytes, uint64_t* information) override;
    sys::Status transfer(sys::Handle file, const Transfer& request, uint64_t* moved) override;
    int cancel(sys::Handle file, uint64_t tag, bool thread_only) override;
    // Cancels every request of a process that is ending, and waits until they are done.
    void endProcessIo(const void* process);
    // A transfer whose end (its status, and the bytes moved into or out of request.buffer) is
    // told to `ended` in whichever thread ends it, instead of being written to a status block,
    // an event or an APC; request.statusBlock only names it for cancel(). For a transport whose
    // callers live in another address space; `request.wait`, `event` and `apc` must be unset.
    sys::Status transferTelling(sys::Handle file, const Transfer& request, sys::IoDone ended);

    sys::Status createPipe(const std::string& name, const PipeOptions& options, sys::Handle* server) override;
    sys::Status connectPipe(sys::Handle server) override;
    sys::Status disconnectPipe(sys::Handle server) override;
    sys::Status waitPipe(const std::string& name, int64_t timeout_ns) override;
    std::string processUserSid() override;

    uint16_t registerClass(const std::string& name, uint64_t procedure) override;
    bool unregisterClass(const std::string& name) override;
    uint64_t classProcedure(const std::string& name) override;
    uint64_t createWindow(uint64_t procedure) override;
    sys::Status destroyWindow(uint64_t window) override;
    bool windowProcedure(uint64_t window, uint64_t* procedure) override;
    bool exchangeUserData(uint64_t window, bool set, int64_t* value) override;
    bool postMessage(const WindowMessage& message) override;
    bool getMessage(uint64_t window, uint32_t min, uint32_t max, bool wait, bool remove, WindowMessage* message) override;
    uint64_t registerNotices(uint64_t window, bool all_classes, const sys::Guid& interface_class) override;
    bool unregisterNotices(uint64_t registration) override;
    // A process ends: the window classes it registered go.
    void forgetProcessClasses(const void* process);
    // The system's power notices to every window: before sleeping and after resuming.
    void broadcastPower(bool resumed);

    std::vector<std::string> enabledInterfaces(const sys::Guid& interface_class) override;
    int subscribeInterfaces(std::function<void(const sys::Guid&, const std::string&, bool)> notice) override;
    void unsubscribe(int token) override;

    sys::Status createEvent(bool manual_reset, bool signalled, sys::Handle* event) override;
    sys::Status setEvent(sys::Handle event, bool signalled) override;
    sys::Status wait(std::span<const sys::Handle> objects, bool all, int64_t timeout_ns, bool alertable) override;
    sys::Status createThread(std::string name, std::function<uint32_t()> body, sys::Handle* thread, uint32_t* id) override;
    sys::Handle currentThread() override;
    uint32_t currentThreadId() override;
    sys::Status threadPriority(sys::Handle thread, int* priority) override;
    sys::Status setThreadPriority(sys::Handle thread, int priority) override;
    sys::Status threadExitCode(sys::Handle thread, uint32_t* code, bool* running) override;
    sys::Status queueApc(sys::Handle thread, std::function<void()> routine) override;
    bool requestRealTime(bool on) override;
    uint32_t newMmTaskIndex() override;
    int64_t now() override;
    sys::Status sleep(int64_t duration_ns, bool alertable) override;

    bool registryKeyExists(const std::string& key) override;
    void registryCreateKey(const std::string& key) override;
    bool registryRead(const std::string& key, const std::string& name, std::string* data, uint32_t* type) override;
    void registryWrite(const std::string& key, const std::string& name, uint32_t type, const std::string& data) override;
    std::vector<std::string> registrySubkeys(const std::string& key) override;

    bool shellExecute(const std::string& file, const std::string& parameters) override;
    void debugOutput(const std::string& text) override;

    uint32_t lastError() override;
    void setLastError(uint32_t error) override;

    // A thread whose process is being ended: its blocking calls (waits, sleeps, GetMessage,
    // pipe connects, waits and reads) end at once with STATUS_THREAD_IS_TERMINATING, now and
    // from now on. Only a thread that has made a call (it has a record) can be told.
    void terminateThread(machine::MachineThread* thread);
    // The calling thread ends: its thread object is signalled with `exit_code`, its record and
    // windows go. For machine threads the services did not start (those end by themselves).
    void endCurrentThread(uint32_t exit_code);

    // Programs ShellExecute may start, by file name; each runs on a thread of its own.
    void registerProgram(const std::string& file, std::function<void(const std::string& parameters)> program);

    struct State;  // machine_services_state.h

private:
    sys::Status transferOrTell(sys::Handle file, const Transfer& request, uint64_t* moved, sys::IoDone ended);
    std::unique_ptr<State> state_;
};

}  // namespace win32
