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

#include "platform/win32/security_descriptor.h"

namespace win32::sys {

using Handle = uint64_t;
using Status = int32_t;  // an NTSTATUS
using Guid = std::array<uint8_t, 16>;

inline constexpr Status kSuccess = 0;
inline constexpr Status kPending = 0x00000103;
inline constexpr Status kTimeout = 0x00000102;
inline constexpr Status kUserApc = 0x000000C0;  // an alertable wait ran the thread's APCs
inline constexpr int64_t kForever = -1;         // as a time-out

// The end of an asynchronous request: its status and the bytes it moved.
using IoDone = std::function<void(Status status, uint64_t bytes)>;

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // ---- objects and files ----
    virtual Status close(Handle handle) = 0;
    // Opens a device-interface path ("\\?\...") or the client end of a named pipe
    // ("\\.\pipe\..."); `access` holds GENERIC_* rights, checked by later calls; `share`
    // (FILE_SHARE_*) is passed on as Windows passes it to a device.
    virtual Status open(const std::string& path, uint32_t access, uint32_t share, Handle* handle) = 0;
    // METHOD_BUFFERED device control; the output comes back only when it did not fail.
    virtual Status deviceControl(Handle file, uint32_t code, uint64_t input, uint32_t input_bytes, uint64_t output,
                                 uint32_t output_bytes, uint64_t* information) = 0;
    // A read or write of `bytes` at the caller's `buffer`. With `wait` the call returns the
    // final status and *moved. Otherwise it returns kPending, or the final status when the
    // request is already over (or never started); at its end the kernel writes the status and
    // bytes into the two pointer-sized words at `status_block` (an OVERLAPPED's Internal and
    // InternalHigh) when given, signals `event` when given, and with `apc` queues it to the
    // calling thread, to run in its next alertable wait.
    struct Transfer {
        bool write;
        uint64_t buffer;
        uint32_t bytes;
        bool wait;
        uint64_t statusBlock;  // also names the request for cancel()
        Handle event;
        IoDone apc;
    };
    virtual Status transfer(Handle file, const Transfer& request, uint64_t* moved) = 0;
    // Asks the file's requests to cancel: the one whose status block is `tag` when it is not
    // 0, else those of the calling thread (`thread_only`) or all. Returns how many were asked.
    virtual int cancel(Handle file, uint64_t tag, bool thread_only) = 0;

    // ---- named pipes (byte streams) ----
    struct PipeOptions {
        uint32_t maxInstances;  // 1..255; 255 is unlimited
        bool inbound;           // the server reads
        bool outbound;          // the server writes
        bool firstInstance = false;  // refused (access denied) when the name exists
        bool rejectRemote = false;   // clients logged on over the network are refused
        std::string dacl;            // the descriptor's SDDL; empty: the default descriptor
    };
    // A new server instance of the pipe; the first instance of a name fixes its limit and its
    // descriptor, which must let the creator of a further instance write.
    virtual Status createPipe(const std::string& name, const PipeOptions& options, Handle* server) = 0;
    // Waits until an instance of the name listens for a client.
    virtual Status waitPipe(const std::string& /*name*/, int64_t /*timeout_ns*/) { return static_cast<Status>(0xC00000BB); }  // STATUS_NOT_SUPPORTED
    // Waits until a client is connected: kSuccess, or a STATUS_PIPE_* error (connected already,
    // closing, …).
    virtual Status connectPipe(Handle server) = 0;
    virtual Status disconnectPipe(Handle server) = 0;

    // ---- windows and message queues (one queue per thread) ----
    struct WindowMessage {
        uint64_t window;  // 0: a message to the thread
        uint32_t message;
        uint64_t wparam;
        int64_t lparam;
        uint32_t timeMs;
        // A notice is sent, not posted: whoever takes it runs the window's procedure at once.
        // Device-interface notices carry the class and path the record is built from.
        bool notice;
        Guid interfaceClass;
        std::string path;
    };
    // Window classes of the machine, by name: the procedure of the class (0: no such class).
    virtual uint16_t registerClass(const std::string& name, uint64_t procedure) = 0;  // 0: exists
    virtual bool unregisterClass(const std::string& name) = 0;
    virtual uint64_t classProcedure(const std::string& name) = 0;
    // A window owned by the calling thread; 0 on failure.
    virtual uint64_t createWindow(uint64_t procedure) = 0;
    // Only the owning thread; drops its notice registrations and queued messages.
    virtual Status destroyWindow(uint64_t window) = 0;
    virtual bool windowProcedure(uint64_t window, uint64_t* procedure) = 0;
    virtual bool exchangeUserData(uint64_t window, bool set, int64_t* value) = 0;  // *value gets the previous one
    // Posts to the window's thread (window 0: the calling thread); false for an unknown window.
    virtual bool postMessage(const WindowMessage& message) = 0;
    // The calling thread's next message for `window` (0: any) within [min, max] (0, 0: all);
    // notices come first whatever the filter. With `wait`, blocks until there is one; without,
    // returns false when there is none. `remove` takes it off the queue.
    virtual bool getMessage(uint64_t window, uint32_t min, uint32_t max, bool wait, bool remove, WindowMessage* message) = 0;
    // Device-interface arrivals and removals (of one class, or all) for a window, as notices.
    virtual uint64_t registerNotices(uint64_t window, bool all_classes, const Guid& interface_class) = 0;
    virtual bool unregisterNotices(uint64_t registration) = 0;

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
    // A task index of the multimedia class scheduler not handed out before on this machine.
    virtual uint32_t newMmTaskIndex() = 0;
    virtual int64_t now() = 0;  // ns since boot
    // Returns kUserApc when an alertable sleep ran APCs, else kSuccess.
    virtual Status sleep(int64_t duration_ns, bool alertable) = 0;

    // ---- registry ("Machine\..." and "User\...") ----
    virtual bool registryKeyExists(const std::string& key) = 0;
    virtual void registryCreateKey(const std::string& key) = 0;
    virtual bool registryRead(const std::string& key, const std::string& name, std::string* data, uint32_t* type) = 0;
    virtual void registryWrite(const std::string& key, const std::string& name, uint32_t type, const std::string& data) = 0;
    // The names of the key's direct subkeys, sorted (empty when it has none or does not exist).
    virtual std::vector<std::string> registrySubkeys(const std::string& key) = 0;

    // ---- shell and debugger ----
    // Starts a program registered with the machine; false (and the request logged) otherwise.
    virtual bool shellExecute(const std::string& file, const std::string& parameters) = 0;
    virtual void debugOutput(const std::string& text) = 0;

    // ---- the calling thread's own record ----
    // The SID of the calling process's user.
    virtual std::string processUserSid() { return kInteractiveUserSid; }
    virtual uint32_t lastError() = 0;
    virtual void setLastError(uint32_t error) = 0;
};

// The table the Win32 calls use: the machine's, unless another was installed.
SystemServices& Services();
void InstallServices(SystemServices* services);  // nullptr: back to the machine's

}  // namespace win32::sys
