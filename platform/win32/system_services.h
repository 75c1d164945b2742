// The one boundary between the user-mode Win32 layer and the kernel it runs on: a table of
// system services, called with handles of the calling thread's process and neutral types
// (statuses are NTSTATUS values, times nanoseconds, addresses the caller's). The Win32 calls
// translate their arguments and results; every one that reaches the kernel goes through here,
// so another transport (a user program in its own process talking to a machine daemon) is one
// more implementation of this class and changes no caller.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace win32::sys {

using Handle = uint64_t;
using Status = int32_t;  // an NTSTATUS
using Guid = std::array<uint8_t, 16>;

inline constexpr Status kSuccess = 0;
inline constexpr Status kPending = 0x00000103;
inline constexpr Status kTimeout = 0x00000102;
inline constexpr Status kUserApc = 0x000000C0;  // an alertable wait ran the thread's APCs
inline constexpr int64_t kForever = -1;         // as a time-out

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // ---- objects and files ----
    virtual Status close(Handle handle) = 0;
    // Opens a device-interface path ("\\?\..."); `access` holds GENERIC_* rights, checked
    // by later calls; `share` (FILE_SHARE_*) is passed on as Windows passes it to a device.
    virtual Status open(const std::string& path, uint32_t access, uint32_t share, Handle* handle) = 0;
    // METHOD_BUFFERED device control; the output comes back only when it did not fail.
    virtual Status deviceControl(Handle file, uint32_t code, uint64_t input, uint32_t input_bytes, uint64_t output,
                                 uint32_t output_bytes, uint64_t* information) = 0;

    // ---- device interfaces ----
    virtual std::vector<std::string> enabledInterfaces(const Guid& interface_class) = 0;
    // Called on every arrival and removal of an interface, in the thread that caused it.
    virtual int subscribeInterfaces(std::function<void(const Guid&, const std::string& path, bool arrived)> notice) = 0;
    virtual void unsubscribe(int token) = 0;

    // ---- events, threads, waits, time ----
    virtual Status createEvent(bool manual_reset, bool signalled, Handle* event) = 0;
    virtual Status setEvent(Handle event, bool signalled) = 0;
    // Waits for one (or, with `all`, every) object; returns the index of the object that ended
    // the wait, kTimeout, kUserApc (after running the thread's queued APCs) or an error.
    virtual Status wait(std::span<const Handle> objects, bool all, int64_t timeout_ns, bool alertable) = 0;
    // A thread of the calling process that runs `body`; its handle signals when it ends.
    virtual Status createThread(std::string name, std::function<uint32_t()> body, Handle* thread, uint32_t* id) = 0;
    virtual Handle currentThread() = 0;  // a new handle to the calling thread, closed by the caller
    virtual uint32_t currentThreadId() = 0;
    virtual Status threadPriority(Handle thread, int* priority) = 0;
    virtual Status setThreadPriority(Handle thread, int priority) = 0;
    virtual Status threadExitCode(Handle thread, uint32_t* code, bool* running) = 0;
    virtual Status queueApc(Handle thread, std::function<void()> routine) = 0;
    // Asks the host for real-time scheduling of the calling thread; false when not granted.
    virtual bool requestRealTime(bool on) = 0;
    virtual int64_t now() = 0;  // ns since boot
    // Returns kUserApc when an alertable sleep ran APCs, else kSuccess.
    virtual Status sleep(int64_t duration_ns, bool alertable) = 0;

    // ---- registry ("Machine\..." and "User\...") ----
    virtual bool registryKeyExists(const std::string& key) = 0;
    virtual void registryCreateKey(const std::string& key) = 0;
    virtual bool registryRead(const std::string& key, const std::string& name, std::string* data, uint32_t* type) = 0;
    virtual void registryWrite(const std::string& key, const std::string& name, uint32_t type, const std::string& data) = 0;

    // ---- shell and debugger ----
    // Starts a program registered with the machine; false (and the request logged) otherwise.
    virtual bool shellExecute(const std::string& file, const std::string& parameters) = 0;
    virtual void debugOutput(const std::string& text) = 0;

    // ---- the calling thread's own record ----
    virtual uint32_t lastError() = 0;
    virtual void setLastError(uint32_t error) = 0;
};

// The table the Win32 calls use: the machine's, unless another was installed.
SystemServices& Services();
void InstallServices(SystemServices* services);  // nullptr: back to the machine's

}  // namespace win32::sys
