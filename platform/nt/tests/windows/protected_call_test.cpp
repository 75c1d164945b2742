// ProtectedCall on a real structured-exception implementation: a Windows program (mingw-w64,
// run under Wine by scripts/check-windows-seh.sh) calls bodies that return, read an invalid
// address, raise, nest and fault several GCC frames down, each through a harness that fills
// every nonvolatile register with a pattern (register_check_x64.S). Each case checks the
// status that comes back, that the nonvolatile registers and RSP are those of before the call,
// and that the caller's locals are intact. Prints one line per case; exits 1 on any failure,
// also when an exception escapes ProtectedCall.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/nt/protected_call.h"

namespace {

struct RegisterFile {
    uint64_t gpr[8];  // rbx, rbp, rsi, rdi, r12, r13, r14, r15
    uint64_t rsp_before;
    uint64_t rsp_after;
    uint64_t xmm[10][2];  // xmm6 … xmm15, low and high halves
};
static_assert(offsetof(RegisterFile, rsp_before) == 64);
static_assert(offsetof(RegisterFile, rsp_after) == 72);
static_assert(offsetof(RegisterFile, xmm) == 80);
static_assert(sizeof(RegisterFile) == 240);

constexpr const char* kGprNames[8] = {"rbx", "rbp", "rsi", "rdi", "r12", "r13", "r14", "r15"};

}  // namespace

extern "C" long CallWithRegisters(long (*body)(void*), void* context, const RegisterFile* load, RegisterFile* seen);
extern "C" long StackAlignmentAtEntry(void*);

namespace {

// What a body does once it has descended `depth` frames, each of which overwrites every
// nonvolatile register (so the unwind must restore them from those frames' own unwind data).
struct Action {
    enum Kind { kReturn, kRead, kRaise, kRaiseNoncontinuable } kind;
    uint64_t value;  // the status returned, the address read, or the code raised
    int depth;
};

long Perform(const Action& action) {
    switch (action.kind) {
        case Action::kReturn:
            return static_cast<long>(action.value);
        case Action::kRead:
            return *reinterpret_cast<const volatile long*>(action.value);
        case Action::kRaise:
            RaiseException(static_cast<DWORD>(action.value), 0, 0, nullptr);
            return 0;
        case Action::kRaiseNoncontinuable:
            RaiseException(static_cast<DWORD>(action.value), EXCEPTION_NONCONTINUABLE, 0, nullptr);
            return 0;
    }
    return 0;
}

// Writes every nonvolatile register; the compiler saves and restores them in this frame's
// prolog and epilog and describes that in its unwind data.
__attribute__((noinline)) long Descend(const Action& action, int depth) {
    asm volatile(
        "movq $-1, %%rbx\n\tmovq $-1, %%rbp\n\tmovq $-1, %%rsi\n\tmovq $-1, %%rdi\n\t"
        "movq $-1, %%r12\n\tmovq $-1, %%r13\n\tmovq $-1, %%r14\n\tmovq $-1, %%r15\n\t"
        "pcmpeqd %%xmm6, %%xmm6\n\tpcmpeqd %%xmm7, %%xmm7\n\tpcmpeqd %%xmm8, %%xmm8\n\t"
        "pcmpeqd %%xmm9, %%xmm9\n\tpcmpeqd %%xmm10, %%xmm10\n\tpcmpeqd %%xmm11, %%xmm11\n\t"
        "pcmpeqd %%xmm12, %%xmm12\n\tpcmpeqd %%xmm13, %%xmm13\n\tpcmpeqd %%xmm14, %%xmm14\n\t"
        "pcmpeqd %%xmm15, %%xmm15"
        :
        :
        : "rbx", "rbp", "rsi", "rdi", "r12", "r13", "r14", "r15", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10",
          "xmm11", "xmm12", "xmm13", "xmm14", "xmm15", "memory");
    if (depth >= action.depth) return Perform(action);
    long result = Descend(action, depth + 1);
    asm volatile("" : "+r"(result));  // not a tail call: this frame stays on the stack below the fault
    return result;
}

long ActBody(void* context) { return Descend(*static_cast<const Action*>(context), 0); }

// A protected call inside a protected call: the inner one's result is recorded, then the outer
// body does its own action; `add` is added to a returned status so that a result that is the
// inner one's shows it passed through the outer body.
struct Nested {
    Action inner;
    Action outer;
    long add;
    long inner_result;
};

long NestedBody(void* context) {
    auto* nested = static_cast<Nested*>(context);
    nested->inner_result = ProtectedCall(&ActBody, &nested->inner);
    if (nested->outer.kind == Action::kReturn) return nested->inner_result + nested->add;
    return ActBody(&nested->outer);
}

struct Case {
    const char* name;
    long (*body)(void*);
    void* context;
    long expected;
    const Nested* nested;  // when set: its inner result must be `inner_expected`
    long inner_expected;
};

constexpr long kAccessViolation = static_cast<long>(0xC0000005);
constexpr long kInsufficientResources = static_cast<long>(0xC000009A);
constexpr uint64_t kNullPage = 0x10;
constexpr uint64_t kKernelAddress = 0xFFFF800000000000;  // the first kernel-space address
constexpr long kCustomerCode = static_cast<long>(0xE0001234);
constexpr long kSuccessValuedCode = 0x60000001;  // a customer informational code: NT_SUCCESS holds

RegisterFile Patterns() {
    RegisterFile load{};
    for (int i = 0; i < 8; ++i) load.gpr[i] = 0x0102030405060708ULL * static_cast<uint64_t>(i + 3) ^ 0xA5A5000000000000ULL;
    for (int i = 0; i < 10; ++i) {
        load.xmm[i][0] = 0x1111111111111111ULL * static_cast<uint64_t>(i + 1);
        load.xmm[i][1] = ~load.xmm[i][0] ^ 0x5A5A5A5A00000000ULL;
    }
    return load;
}

// Locals the caller keeps across every case: a frame the unwind overwrote would change them.
constexpr int kGuardWords = 64;
uint64_t GuardWord(int i) { return 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(i + 1); }

int g_failures = 0;
const char* g_current = "";

void Fail(const char* name, const char* what, uint64_t got, uint64_t expected) {
    std::printf("FAIL  %s: %s 0x%016llx, expected 0x%016llx\n", name, what, static_cast<unsigned long long>(got),
                static_cast<unsigned long long>(expected));
    ++g_failures;
}

void Run(const Case& c, const volatile uint64_t* guard) {
    g_current = c.name;
    const RegisterFile load = Patterns();
    RegisterFile seen{};
    const long status = CallWithRegisters(c.body, c.context, &load, &seen);
    const int failures_before = g_failures;
    if (status != c.expected) Fail(c.name, "status", static_cast<uint32_t>(status), static_cast<uint32_t>(c.expected));
    if (c.nested != nullptr && c.nested->inner_result != c.inner_expected)
        Fail(c.name, "inner status", static_cast<uint32_t>(c.nested->inner_result), static_cast<uint32_t>(c.inner_expected));
    for (int i = 0; i < 8; ++i) {
        if (seen.gpr[i] == load.gpr[i]) continue;
        Fail(c.name, kGprNames[i], seen.gpr[i], load.gpr[i]);
    }
    for (int i = 0; i < 10; ++i) {
        for (int half = 0; half < 2; ++half) {
            if (seen.xmm[i][half] == load.xmm[i][half]) continue;
            char what[32];
            std::snprintf(what, sizeof what, "xmm%d.%s", i + 6, half == 0 ? "low" : "high");
            Fail(c.name, what, seen.xmm[i][half], load.xmm[i][half]);
        }
    }
    if (seen.rsp_after != seen.rsp_before) Fail(c.name, "rsp", seen.rsp_after, seen.rsp_before);
    for (int i = 0; i < kGuardWords; ++i) {
        if (guard[i] != GuardWord(i)) {
            Fail(c.name, "caller's local", guard[i], GuardWord(i));
            break;
        }
    }
    if (g_failures == failures_before) std::printf("ok    %s (0x%08lx)\n", c.name, static_cast<unsigned long>(status));
}

// An exception that got past ProtectedCall ends the run here, named, instead of as a crash.
LONG WINAPI Escaped(EXCEPTION_POINTERS* pointers) {
    std::printf("FAIL  %s: exception 0x%08lx escaped ProtectedCall\n", g_current,
                static_cast<unsigned long>(pointers->ExceptionRecord->ExceptionCode));
    std::fflush(stdout);
    ExitProcess(1);
}

}  // namespace

int main() {
    SetUnhandledExceptionFilter(&Escaped);
    volatile uint64_t guard[kGuardWords];
    for (int i = 0; i < kGuardWords; ++i) guard[i] = GuardWord(i);

    Action success{Action::kReturn, 0, 0};
    Action error{Action::kReturn, 0xC0000001, 0};
    Action any_value{Action::kReturn, 0x12345678, 3};
    Action null_read{Action::kRead, kNullPage, 0};
    Action kernel_read{Action::kRead, kKernelAddress, 0};
    Action deep_read{Action::kRead, kNullPage, 4};
    Action raise{Action::kRaise, static_cast<uint32_t>(kCustomerCode), 0};
    Action deep_raise{Action::kRaise, static_cast<uint32_t>(kInsufficientResources), 5};
    Action noncontinuable{Action::kRaiseNoncontinuable, 0xE0005678, 2};
    Action success_code{Action::kRaise, kSuccessValuedCode, 1};
    Nested inner_catches{{Action::kRaise, static_cast<uint32_t>(kCustomerCode), 2}, {Action::kReturn, 0, 0}, 1, 0};
    Nested inner_returns{{Action::kReturn, 0x00000103, 1}, {Action::kRead, kNullPage, 2}, 0, 0};
    Nested both_fault{{Action::kRead, kNullPage, 1}, {Action::kRaise, static_cast<uint32_t>(kInsufficientResources), 1}, 0, 0};

    const Case cases[] = {
        {"returns STATUS_SUCCESS as is", &ActBody, &success, 0, nullptr, 0},
        {"returns an error status as is", &ActBody, &error, static_cast<long>(0xC0000001), nullptr, 0},
        {"returns any status as is, 3 frames down", &ActBody, &any_value, 0x12345678, nullptr, 0},
        {"read of the null page: access violation", &ActBody, &null_read, kAccessViolation, nullptr, 0},
        {"read of a kernel address: access violation", &ActBody, &kernel_read, kAccessViolation, nullptr, 0},
        {"read of the null page 4 frames down", &ActBody, &deep_read, kAccessViolation, nullptr, 0},
        {"RaiseException: the code raised", &ActBody, &raise, kCustomerCode, nullptr, 0},
        {"RaiseException 5 frames down: the code raised", &ActBody, &deep_raise, kInsufficientResources, nullptr, 0},
        {"noncontinuable RaiseException: the code raised", &ActBody, &noncontinuable, static_cast<long>(0xE0005678), nullptr, 0},
        {"a success-valued exception code comes back as is", &ActBody, &success_code, kSuccessValuedCode, nullptr, 0},
        {"nested: the inner catches, the outer returns its result", &NestedBody, &inner_catches, kCustomerCode + 1,
         &inner_catches, kCustomerCode},
        {"nested: the inner returns, then the outer faults", &NestedBody, &inner_returns, kAccessViolation, &inner_returns,
         0x00000103},
        {"nested: both fault, each catches its own", &NestedBody, &both_fault, kInsufficientResources, &both_fault,
         kAccessViolation},
        {"body entered with RSP 16-byte aligned", &StackAlignmentAtEntry, nullptr, 0, nullptr, 0},
    };
    for (const Case& c : cases) Run(c, guard);

    std::printf("protected-call: %s\n", g_failures == 0 ? "all cases passed" : "FAILED");
    return g_failures == 0 ? 0 : 1;
}
