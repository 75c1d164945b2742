// The system-service table of a program attached to a machine in another Linux process: each
// service is one request and reply on the calling thread's own connection (opened on its first
// call). What never crosses stays here: the thread's last error, the clock (the machine's boot
// instant on CLOCK_MONOTONIC), real-time priority of the program's own threads, and every
// callback, named to the machine by a token. The ends of overlapped transfers come on the
// process connection; they are applied here (data, OVERLAPPED words) before the machine is told
// to signal the event or queue the APC.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/win32/remote_protocol.h"
#include "platform/win32/remote_wire.h"
#include "platform/win32/system_services.h"

namespace win32::remote {

// Every call fails with this once the machine has gone.
inline constexpr sys::Status kMachineGone = static_cast<sys::Status>(0xC000009Du);  // STATUS_DEVICE_NOT_CONNECTED

// A new connection to the machine's socket, or -1.
int ConnectToMachine(const std::string& socket_path);

class RemoteServices final : public sys::SystemServices, public std::enable_shared_from_this<RemoteServices> {
public:
    RemoteServices(std::string socket_path, uint64_t cookie, int64_t boot_instant_ns, std::string user_sid);
    ~RemoteServices() override;

    sys::Status close(sys::Handle handle) override;
    sys::Status open(const std::string& path, uint32_t access, uint32_t share, sys::Handle* handle) override;
    sys::Status deviceControl(sys::Handle file, uint32_t code, uint64_t input, uint32_t input_bytes, uint64_t output,
                              uint32_t output_bytes, uint64_t* information) override;
    sys::Status transfer(sys::Handle file, const Transfer& request, uint64_t* moved) override;
    int cancel(sys::Handle file, uint64_t tag, bool thread_only) override;

    sys::Status createPipe(const std::string& name, const PipeOptions& options, sys::Handle* server) override;
    sys::Status waitPipe(const std::string& name, int64_t timeout_ns) override;
    sys::Status connectPipe(sys::Handle server) override;
    sys::Status disconnectPipe(sys::Handle server) override;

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

    std::string processUserSid() override;
    uint32_t lastError() override;
    void setLastError(uint32_t error) override;

    // A request of the service program (MachineRequest); false when the machine has gone.
    bool machineRequest(const std::string& verb, const std::vector<std::string>& arguments, MachineRequest::Reply* reply);

    // ---- the receiver of the process connection ----
    // The calling thread is the receiver: its own calls do not wait for view changes.
    static void becomeReceiver();
    // Applies an overlapped transfer's end; true when the machine must now be told (EndApplied).
    bool applyEnd(const Ended& end);
    void notice(const Notice& notice);
    // The receiver applied `count` view changes so far.
    void viewsApplied(uint64_t count);
    // The machine has gone (`leaving`: because the program left): calls fail from now on.
    void lost(bool leaving);

private:
    struct PendingTransfer {
        uint64_t buffer;
        uint32_t bytes;
        bool write;
        sys::IoDone apc;
        bool event;
    };

    template <typename Record>
    bool call(const typename Record::Request& request, typename Record::Reply* reply);
    int link();  // the calling thread's connection, opened on its first call; -1 when gone
    bool join(uint64_t thread);  // the calling thread becomes the one CreateThread made
    bool endTransfer(uint64_t token, sys::Status status, uint64_t moved, const std::string& data);
    void runApcs(const std::vector<uint64_t>& tokens);
    uint64_t newToken();

    const std::string socketPath_;
    const uint64_t cookie_;
    const int64_t bootInstantNs_;
    const std::string userSid_;
    const uint64_t id_;  // tells this session's thread connections from an earlier session's

    std::atomic<bool> lost_{false};
    std::mutex lock_;  // guards what follows
    std::condition_variable viewsChanged_;
    uint64_t viewsApplied_ = 0;
    std::map<uint64_t, PendingTransfer> transfers_;                 // by OVERLAPPED address
    std::map<uint64_t, std::function<void()>> apcs_;                // by token
    std::map<int, std::function<void(const sys::Guid&, const std::string&, bool)>> listeners_;
    uint64_t nextToken_ = 0;
    int nextListener_ = 1;
};

}  // namespace win32::remote
