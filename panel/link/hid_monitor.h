// The device's HID function, reached through the system's HID class driver: CHidApp finds and
// opens it and writes output reports; MyHIDThread reads input reports on a thread of its own
// and hands the input stage they carry to the main window.
#pragma once

#include <windows.h>

#ifdef _WIN32
extern "C" {  // the system's HID headers declare no linkage of their own
#include <hidsdi.h>
}
#else
#include <hidsdi.h>
#endif

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

namespace pellor::panel {

// USB identity of the interface's HID function.
inline constexpr USHORT HID_VENDOR_ID = 0x5A52;
inline constexpr USHORT HID_PRODUCT_ID = 0x0103;

// The input stage as the device last reported it. Written by the reader thread, read on the
// message thread; each field is a single aligned store (std::atomic_ref, relaxed).
struct HidInputState {
    int32_t inputSelect = 0;  // 0 line, 1 microphone, 2 high-impedance, 3 microphone with high-impedance
    int32_t phantom = 0;      // 0/1
    int32_t loop = 0;         // 0/1
};

// Report layouts (report identifier 0 in byte 0 of every buffer).
namespace hid_report {
inline constexpr size_t kMaxInputBytes = 65;
inline constexpr size_t kInputSelectAt = 9, kPhantomAt = 10, kLoopAt = 11;  // input report bytes
inline constexpr uint8_t kLoopUnset = 0xFF;
// Bytes 1..5 of the set-state and query-state output reports; the rest of a report is zero.
std::array<uint8_t, 6> SetState(int inputSelect, int phantom, uint8_t loop);
std::array<uint8_t, 6> QueryState();
// Whether an input report carries the input stage (byte 11 is 0 or 1), and if so stores it.
bool Apply(const uint8_t* report, size_t bytes, HidInputState& state);
}  // namespace hid_report

class CHidApp {
public:
    CHidApp();
    CHidApp(const CHidApp&) = delete;
    CHidApp& operator=(const CHidApp&) = delete;
    ~CHidApp();

    // Finds and opens the device's HID function; true at once when already open.
    bool find();
    // Writes one output report of OutputReportByteLength bytes whose head is `head` (the rest
    // zero). Returns the bytes written; 0 on failure, which closes the link.
    DWORD write(const uint8_t* head, size_t headBytes);
    template <size_t N>
    DWORD write(const std::array<uint8_t, N>& head) { return write(head.data(), N); }
    // Cancels pending I/O and closes the handles.
    void close();

    bool isOpen = false;
    HANDLE ioEvent = nullptr;  // manual reset, created signalled: the event of the read's OVERLAPPED
    HANDLE probeHandle = INVALID_HANDLE_VALUE;
    HANDLE writeHandle = INVALID_HANDLE_VALUE;
    HANDLE readHandle = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped{};  // for the pending read; its hEvent is cleared on a fatal read error
    HIDD_ATTRIBUTES attributes{};
    HIDP_CAPS caps{};
    GUID hidClass{};

private:
    void closeHandle(HANDLE& handle, bool cancel);
    bool closing = false;
};

// Reads input reports until asked to stop, the device goes or a read fails. Each report that
// carries the input stage is stored into `state` and announced through `reportArrived` (on
// the reader thread; the main window only starts a timer there).
class MyHIDThread {
public:
    static constexpr const char* kThreadName = "PELLORP3";
    static constexpr DWORD kStopWaitMs = 3000;

    MyHIDThread(CHidApp& hid, HidInputState& state, std::function<void()> reportArrived);
    MyHIDThread(const MyHIDThread&) = delete;
    MyHIDThread& operator=(const MyHIDThread&) = delete;
    // Asks the thread to stop and waits up to 3000 ms for it to cancel its read and end.
    ~MyHIDThread();

    bool start();
    bool isRunning() const;

private:
    static DWORD Run(LPVOID self);
    static void ReadCompleted(DWORD error, DWORD bytes, LPOVERLAPPED overlapped);
    void run();

    CHidApp& hid;
    HidInputState& state;
    std::function<void()> reportArrived;
    std::array<uint8_t, hid_report::kMaxInputBytes> buffer{};
    std::atomic<bool> exitRequested{false};
    HANDLE thread = nullptr;
};

}  // namespace pellor::panel
