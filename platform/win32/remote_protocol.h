// What a program and the machine say to each other, one record per message: each service of
// the system-service table that crosses is a request and a reply record, whose fields are
// listed once (PELLOR_REMOTE_FIELDS) and written by one small serializer. A frame's kind is the record's
// place in the table. Every decode checks each length and count against what is left of the
// body and refuses trailing bytes, so a record is either whole and well formed or refused.
//
// Connections: a program opens its process connection first (Attach); each of its threads
// then opens one of its own on its first call (ThreadHello), or, for a thread made with
// CreateThread, joins the thread the machine made for it (JoinThread). A thread's connection
// carries its calls, one request and its reply at a time. The process connection carries the
// machine's messages to the program — ends of asynchronous transfers, interface notices and
// view changes — and the program's acknowledgement that it applied an end.
//
// Callbacks never cross. The program names them with tokens of its own: an I/O end or APC
// routine, an interface listener, a thread's body. Addresses never cross either, except a
// view's: the machine places views at addresses of the program's arena.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/win32/system_services.h"

namespace win32::remote {

inline constexpr uint32_t kProtocolVersion = 2;  // 2: RequestRealTime and RegistrySubkeys

// A record's fields, in wire order: PELLOR_REMOTE_FIELDS(a, b, c).
#define PELLOR_REMOTE_FIELDS(...)                \
    template <typename Visit>                    \
    void fields(Visit&& visit) {                 \
        visit(__VA_ARGS__);                      \
    }

struct Empty {
    template <typename Visit>
    void fields(Visit&&) {}
};

using sys::Guid;
using sys::Handle;
using sys::Status;
using WindowMessage = sys::SystemServices::WindowMessage;

// ---- the handshake (the first frame of every connection) ------------------------------------

struct Attach {
    struct Request {
        uint32_t version;
        std::string name;
        std::string sid;
        bool network;
        bool lowIntegrity;
        uint64_t arenaBase;  // the program's view arena
        uint64_t arenaBytes;
        PELLOR_REMOTE_FIELDS(version, name, sid, network, lowIntegrity, arenaBase, arenaBytes)
    };
    struct Reply {
        Status status;
        std::string error;      // a sentence when refused
        uint64_t cookie;        // names the process to the program's other connections
        int64_t bootInstantNs;  // the machine's boot on CLOCK_MONOTONIC: now() is local
        PELLOR_REMOTE_FIELDS(status, error, cookie, bootInstantNs)
    };
};
struct ThreadHello {
    struct Request {
        uint64_t cookie;
        PELLOR_REMOTE_FIELDS(cookie)
    };
    struct Reply {
        Status status;
        PELLOR_REMOTE_FIELDS(status)
    };
};
// Answered with ThreadHello's reply (and kind).
struct JoinThread {
    struct Request {
        uint64_t cookie;
        uint64_t thread;  // the join cookie CreateThread replied
        PELLOR_REMOTE_FIELDS(cookie, thread)
    };
    using Reply = ThreadHello::Reply;
};

// ---- the services ----------------------------------------------------------------------------

struct StatusReply {
    Status status;
    PELLOR_REMOTE_FIELDS(status)
};
struct HandleReply {
    Status status;
    Handle handle;
    PELLOR_REMOTE_FIELDS(status, handle)
};
struct BoolReply {
    bool value;
    PELLOR_REMOTE_FIELDS(value)
};
struct U64Reply {
    uint64_t value;
    PELLOR_REMOTE_FIELDS(value)
};
struct HandleRequest {
    Handle handle;
    PELLOR_REMOTE_FIELDS(handle)
};
struct NameRequest {
    std::string name;
    PELLOR_REMOTE_FIELDS(name)
};
struct U64Request {
    uint64_t value;
    PELLOR_REMOTE_FIELDS(value)
};
// A wait's end, with the program's APC routines the wait ran (in queueing order).
struct WaitReply {
    Status status;
    std::vector<uint64_t> apcs;
    PELLOR_REMOTE_FIELDS(status, apcs)
};

struct Close {
    using Request = HandleRequest;
    using Reply = StatusReply;
};
struct Open {
    struct Request {
        std::string path;
        uint32_t access;
        uint32_t share;
        PELLOR_REMOTE_FIELDS(path, access, share)
    };
    using Reply = HandleReply;
};
struct DeviceControl {
    struct Request {
        Handle file;
        uint32_t code;
        bool inputNull;  // the caller passed no input buffer (inputBytes may still be non-zero)
        uint32_t inputBytes;
        std::string input;  // inputBytes of it unless inputNull
        bool outputNull;
        uint32_t outputBytes;
        PELLOR_REMOTE_FIELDS(file, code, inputNull, inputBytes, input, outputNull, outputBytes)
    };
    struct Reply {
        Status status;
        uint64_t information;
        std::string output;  // what the driver returned, when it did not fail
        PELLOR_REMOTE_FIELDS(status, information, output)
    };
};
struct Transfer {
    struct Request {
        Handle file;
        bool write;
        uint32_t bytes;
        std::string data;  // a write's bytes
        bool wait;
        uint64_t token;  // an overlapped request: names it to the program, and for cancel()
        Handle event;
        bool apc;        // run the program's routine `token` at the end, as an APC
        PELLOR_REMOTE_FIELDS(file, write, bytes, data, wait, token, event, apc)
    };
    struct Reply {
        Status status;
        uint64_t moved;
        bool ended;  // an overlapped request that ended in the call: the end follows
        Status endStatus;
        std::string data;  // a read's bytes
        PELLOR_REMOTE_FIELDS(status, moved, ended, endStatus, data)
    };
};
struct Cancel {
    struct Request {
        Handle file;
        uint64_t token;
        bool threadOnly;
        PELLOR_REMOTE_FIELDS(file, token, threadOnly)
    };
    struct Reply {
        int32_t asked;
        PELLOR_REMOTE_FIELDS(asked)
    };
};
// The program applied an end (its data, its OVERLAPPED words): the machine may signal the event
// and queue the APC now.
struct EndApplied {
    using Request = U64Request;
    using Reply = Empty;
};

struct CreatePipe {
    struct Request {
        std::string name;
        uint32_t maxInstances;
        bool inbound;
        bool outbound;
        bool firstInstance;
        bool rejectRemote;
        std::string dacl;
        PELLOR_REMOTE_FIELDS(name, maxInstances, inbound, outbound, firstInstance, rejectRemote, dacl)
    };
    using Reply = HandleReply;
};
struct WaitPipe {
    struct Request {
        std::string name;
        int64_t timeoutNs;
        PELLOR_REMOTE_FIELDS(name, timeoutNs)
    };
    using Reply = StatusReply;
};
struct ConnectPipe {
    using Request = HandleRequest;
    using Reply = StatusReply;
};
struct DisconnectPipe {
    using Request = HandleRequest;
    using Reply = StatusReply;
};

struct RegisterClass {
    struct Request {
        std::string name;
        uint64_t procedure;
        PELLOR_REMOTE_FIELDS(name, procedure)
    };
    using Reply = U64Reply;
};
struct UnregisterClass {
    using Request = NameRequest;
    using Reply = BoolReply;
};
struct ClassProcedure {
    using Request = NameRequest;
    using Reply = U64Reply;
};
struct CreateWindow {
    using Request = U64Request;
    using Reply = U64Reply;
};
struct DestroyWindow {
    using Request = U64Request;
    using Reply = StatusReply;
};
struct WindowProcedure {
    using Request = U64Request;
    struct Reply {
        bool found;
        uint64_t procedure;
        PELLOR_REMOTE_FIELDS(found, procedure)
    };
};
struct ExchangeUserData {
    struct Request {
        uint64_t window;
        bool set;
        int64_t value;
        PELLOR_REMOTE_FIELDS(window, set, value)
    };
    struct Reply {
        bool found;
        int64_t value;
        PELLOR_REMOTE_FIELDS(found, value)
    };
};
struct PostToWindow {
    struct Request {
        WindowMessage message;
        PELLOR_REMOTE_FIELDS(message)
    };
    using Reply = BoolReply;
};
struct NextMessage {
    struct Request {
        uint64_t window;
        uint32_t min;
        uint32_t max;
        bool wait;
        bool remove;
        PELLOR_REMOTE_FIELDS(window, min, max, wait, remove)
    };
    struct Reply {
        bool found;
        WindowMessage message;
        PELLOR_REMOTE_FIELDS(found, message)
    };
};
struct RegisterNotices {
    struct Request {
        uint64_t window;
        bool allClasses;
        Guid interfaceClass;
        PELLOR_REMOTE_FIELDS(window, allClasses, interfaceClass)
    };
    using Reply = U64Reply;
};
struct UnregisterNotices {
    using Request = U64Request;
    using Reply = BoolReply;
};

struct EnabledInterfaces {
    struct Request {
        Guid interfaceClass;
        PELLOR_REMOTE_FIELDS(interfaceClass)
    };
    struct Reply {
        std::vector<std::string> paths;
        PELLOR_REMOTE_FIELDS(paths)
    };
};
// The program's listener `token` hears every arrival and removal (as Notice messages).
struct SubscribeInterfaces {
    using Request = U64Request;
    using Reply = Empty;
};
struct Unsubscribe {
    using Request = U64Request;
    using Reply = Empty;
};

struct NewEvent {
    struct Request {
        bool manualReset;
        bool signalled;
        PELLOR_REMOTE_FIELDS(manualReset, signalled)
    };
    using Reply = HandleReply;
};
struct SetEvent {
    struct Request {
        Handle event;
        bool signalled;
        PELLOR_REMOTE_FIELDS(event, signalled)
    };
    using Reply = StatusReply;
};
struct Wait {
    struct Request {
        std::vector<Handle> objects;
        bool all;
        int64_t timeoutNs;
        bool alertable;
        PELLOR_REMOTE_FIELDS(objects, all, timeoutNs, alertable)
    };
    using Reply = WaitReply;
};
struct Sleep {
    struct Request {
        int64_t durationNs;
        bool alertable;
        PELLOR_REMOTE_FIELDS(durationNs, alertable)
    };
    using Reply = WaitReply;
};
// The machine makes the thread (its object and handle); the program runs its body on a thread
// that joins with `join`.
struct CreateThread {
    using Request = NameRequest;
    struct Reply {
        Status status;
        Handle thread;
        uint32_t id;
        uint64_t join;
        PELLOR_REMOTE_FIELDS(status, thread, id, join)
    };
};
// A thread made with CreateThread returns `value` from its body; the connection ends.
struct ExitThread {
    using Request = U64Request;
    using Reply = Empty;
};
struct CurrentThread {
    using Request = Empty;
    using Reply = U64Reply;
};
struct CurrentThreadId {
    using Request = Empty;
    using Reply = U64Reply;
};
struct ThreadPriority {
    using Request = HandleRequest;
    struct Reply {
        Status status;
        int32_t priority;
        PELLOR_REMOTE_FIELDS(status, priority)
    };
};
struct SetThreadPriority {
    struct Request {
        Handle thread;
        int32_t priority;
        PELLOR_REMOTE_FIELDS(thread, priority)
    };
    using Reply = StatusReply;
};
struct ThreadExitCode {
    using Request = HandleRequest;
    struct Reply {
        Status status;
        uint32_t code;
        bool running;
        PELLOR_REMOTE_FIELDS(status, code, running)
    };
};
// The program's routine `token` runs in the thread's next alertable wait.
struct QueueApc {
    struct Request {
        Handle thread;
        uint64_t token;
        PELLOR_REMOTE_FIELDS(thread, token)
    };
    using Reply = StatusReply;
};
struct NewMmTaskIndex {
    using Request = Empty;
    using Reply = U64Reply;
};
// The machine thread serving the calling thread follows its real-time scheduling: every wait
// of an audio thread is a wake-up of both.
struct RequestRealTime {
    struct Request {
        bool on;
        PELLOR_REMOTE_FIELDS(on)
    };
    using Reply = BoolReply;
};

struct RegistryKeyExists {
    using Request = NameRequest;
    using Reply = BoolReply;
};
struct RegistryCreateKey {
    using Request = NameRequest;
    using Reply = Empty;
};
struct RegistryRead {
    struct Request {
        std::string key;
        std::string name;
        PELLOR_REMOTE_FIELDS(key, name)
    };
    struct Reply {
        bool found;
        std::string data;
        uint32_t type;
        PELLOR_REMOTE_FIELDS(found, data, type)
    };
};
struct RegistryWrite {
    struct Request {
        std::string key;
        std::string name;
        uint32_t type;
        std::string data;
        PELLOR_REMOTE_FIELDS(key, name, type, data)
    };
    using Reply = Empty;
};
struct RegistrySubkeys {
    using Request = NameRequest;  // the key
    struct Reply {
        std::vector<std::string> names;
        PELLOR_REMOTE_FIELDS(names)
    };
};

struct StartProgram {
    struct Request {
        std::string file;
        std::string parameters;
        PELLOR_REMOTE_FIELDS(file, parameters)
    };
    using Reply = BoolReply;
};
struct DebugOutput {
    using Request = NameRequest;
    using Reply = Empty;
};

// A request about the machine rather than a Win32 call (plug, unplug, status, …).
struct MachineRequest {
    struct Request {
        std::string verb;
        std::vector<std::string> arguments;
        PELLOR_REMOTE_FIELDS(verb, arguments)
    };
    struct Reply {
        bool ok;
        std::string text;  // the reply, or the error sentence
        PELLOR_REMOTE_FIELDS(ok, text)
    };
};

// ---- the machine's messages on the process connection ----------------------------------------

// An asynchronous transfer ended: the program copies the data, writes the OVERLAPPED words and
// answers EndApplied.
struct Ended {
    uint64_t token;
    Status status;
    uint64_t moved;
    std::string data;
    PELLOR_REMOTE_FIELDS(token, status, moved, data)
};
// An interface arrived or went: for the program's listener `token`.
struct Notice {
    uint64_t token;
    Guid interfaceClass;
    std::string path;
    bool arrived;
    PELLOR_REMOTE_FIELDS(token, interfaceClass, path, arrived)
};
// A view placed in (the frame carries its memory file) or taken from the program's arena.
struct ViewChanged {
    bool mapped;
    uint64_t address;
    uint64_t bytes;
    uint64_t offset;
    PELLOR_REMOTE_FIELDS(mapped, address, bytes, offset)
};

// ---- the table -------------------------------------------------------------------------------

template <typename... Records>
struct RecordList {};

// Every record that travels; a frame's kind is its place here.
using Records =
    RecordList<Attach, ThreadHello, JoinThread, Close, Open, DeviceControl, Transfer, Cancel, EndApplied, CreatePipe, WaitPipe,
               ConnectPipe, DisconnectPipe, RegisterClass, UnregisterClass, ClassProcedure, CreateWindow, DestroyWindow,
               WindowProcedure, ExchangeUserData, PostToWindow, NextMessage, RegisterNotices, UnregisterNotices, EnabledInterfaces,
               SubscribeInterfaces, Unsubscribe, NewEvent, SetEvent, Wait, Sleep, CreateThread, ExitThread, CurrentThread,
               CurrentThreadId, ThreadPriority, SetThreadPriority, ThreadExitCode, QueueApc, NewMmTaskIndex, RequestRealTime,
               RegistryKeyExists, RegistryCreateKey, RegistryRead, RegistryWrite, RegistrySubkeys, StartProgram, DebugOutput,
               MachineRequest, Ended, Notice, ViewChanged>;

template <typename Record, typename First, typename... Rest>
constexpr uint16_t IndexOf(RecordList<First, Rest...>) {
    if constexpr (std::is_same_v<Record, First>) return 0;
    else return static_cast<uint16_t>(1 + IndexOf<Record>(RecordList<Rest...>{}));
}
template <typename Record>
inline constexpr uint16_t kKindOf = IndexOf<Record>(Records{});

// ---- the serializer --------------------------------------------------------------------------

template <typename T>
concept HasFields = requires(T& t) { t.fields([](auto&...) {}); };

class Writer {
public:
    std::string bytes;

    template <typename... T>
    void operator()(const T&... values) {
        (put(values), ...);
    }
    void put(bool value) { put(static_cast<uint8_t>(value ? 1 : 0)); }
    template <typename T>
        requires std::is_integral_v<T>
    void put(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(const std::string& value) {
        put(static_cast<uint32_t>(value.size()));
        bytes += value;
    }
    void put(const Guid& value) { bytes.append(reinterpret_cast<const char*>(value.data()), value.size()); }
    void put(const WindowMessage& m) {
        (*this)(m.window, m.message, m.wparam, m.lparam, m.timeMs, m.notice, m.interfaceClass, m.path);
    }
    template <typename T>
    void put(const std::vector<T>& values) {
        put(static_cast<uint32_t>(values.size()));
        for (const T& value : values) put(value);
    }
    template <HasFields T>
    void put(const T& record) {
        const_cast<T&>(record).fields(*this);
    }
};

class Reader {
public:
    explicit Reader(const std::string& bytes) : at_(bytes.data()), left_(bytes.size()) {}
    // Whole and well formed: every field was there and nothing is left over.
    bool whole() const { return ok_ && left_ == 0; }

    template <typename... T>
    void operator()(T&... values) {
        (get(values), ...);
    }
    void get(bool& value) {
        uint8_t byte = 0;
        get(byte);
        if (byte > 1) ok_ = false;
        value = byte == 1;
    }
    template <typename T>
        requires std::is_integral_v<T>
    void get(T& value) {
        value = 0;
        if (!take(&value, sizeof value)) return;
    }
    void get(std::string& value) {
        uint32_t size = 0;
        get(size);
        if (!ok_ || size > left_) {
            ok_ = false;
            return;
        }
        value.assign(at_, size);
        at_ += size;
        left_ -= size;
    }
    void get(Guid& value) { take(value.data(), value.size()); }
    void get(WindowMessage& m) { (*this)(m.window, m.message, m.wparam, m.lparam, m.timeMs, m.notice, m.interfaceClass, m.path); }
    template <typename T>
    void get(std::vector<T>& values) {
        uint32_t count = 0;
        get(count);
        if (count > left_) ok_ = false;  // every element takes at least a byte
        values.clear();
        for (uint32_t i = 0; i < count && ok_; ++i) get(values.emplace_back());
    }
    template <HasFields T>
    void get(T& record) {
        record.fields(*this);
    }

private:
    bool take(void* destination, size_t bytes) {
        if (!ok_ || bytes > left_) {
            ok_ = false;
            return false;
        }
        std::memcpy(destination, at_, bytes);
        at_ += bytes;
        left_ -= bytes;
        return true;
    }
    const char* at_;
    size_t left_;
    bool ok_ = true;
};

template <typename T>
std::string Encode(const T& record) {
    Writer writer;
    writer.put(record);
    return std::move(writer.bytes);
}
// False when the body is not exactly one well-formed record.
template <typename T>
bool Decode(const std::string& body, T* record) {
    Reader reader(body);
    reader.get(*record);
    return reader.whole();
}

}  // namespace win32::remote
