// panel-instance-check: the single-instance channel on a real Win32 (run under Wine by
// scripts/wine-user-checks.sh). Prints PASS/FAIL lines; exit status 0 when all passed.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "panel/instance/instance_channel.h"

namespace {

using pellor::panel::InstanceChannel;

int failures = 0;

void Check(bool ok, const std::string& what, const std::string& why = {}) {
    std::printf("%s %s%s%s\n", ok ? "PASS" : "FAIL", what.c_str(), ok || why.empty() ? "" : ": ", ok ? "" : why.c_str());
    std::fflush(stdout);
    if (!ok) ++failures;
}

// What a first instance was handed, in order.
class Received {
public:
    void add(const std::string& line) {
        std::lock_guard lock(guard);
        lines.push_back(line);
        arrived.notify_all();
    }
    bool waitFor(size_t count, int ms) {
        std::unique_lock lock(guard);
        return arrived.wait_for(lock, std::chrono::milliseconds(ms), [&] { return lines.size() >= count; });
    }
    std::vector<std::string> taken() {
        std::lock_guard lock(guard);
        return lines;
    }

private:
    std::mutex guard;
    std::condition_variable arrived;
    std::vector<std::string> lines;
};

std::string AllBytes() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    return bytes;
}

void LaterStartsPassTheirWholeCommandLines() {
    InstanceChannel first("-check-lines");
    Check(first.claim("") == InstanceChannel::Role::first, "the first start is first", first.error());
    Received received;
    first.serve([&](const std::string& line) { received.add(line); });

    const std::vector<std::string> lines{"", "/shutdown", "/default \"C:\\Program Files\\x y\"", AllBytes(),
                                         std::string(InstanceChannel::kMaxCommandLineBytes, 'x')};
    bool allForwarded = true;
    for (const auto& line : lines) {
        InstanceChannel later("-check-lines");
        if (later.claim(line, 5000) != InstanceChannel::Role::forwarded) {
            allForwarded = false;
            Check(false, "a later start forwards", later.error());
        }
    }
    Check(allForwarded, "every later start forwards and ends");
    Check(received.waitFor(lines.size(), 5000) && received.taken() == lines,
          "the first instance is handed each whole line, in order (empty, quoted, every byte, the longest)");

    InstanceChannel tooLong("-check-lines");
    Check(tooLong.claim(std::string(InstanceChannel::kMaxCommandLineBytes + 1, 'x'), 1000) == InstanceChannel::Role::failed,
          "a command line over the limit fails the later start", tooLong.error());
    Check(!received.waitFor(lines.size() + 1, 200), "and reaches nothing");
}

void AFirstThatDoesNotServeFailsTheLaterStartInTime() {
    InstanceChannel first("-check-silent");
    Check(first.claim("") == InstanceChannel::Role::first, "a first that never serves is first");
    InstanceChannel later("-check-silent");
    const auto start = std::chrono::steady_clock::now();
    const auto role = later.claim("/shutdown", 300);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    Check(role == InstanceChannel::Role::failed && ms >= 300 && ms < 3000,
          "the later start fails after its wait (" + std::to_string(ms) + " ms of 300)", later.error());
}

void TheNextStartAfterTheFirstEndedIsFirst() {
    {
        InstanceChannel first("-check-ended");
        Check(first.claim("") == InstanceChannel::Role::first, "a first instance claims");
        first.serve([](const std::string&) {});
    }
    InstanceChannel next("-check-ended");
    Check(next.claim("") == InstanceChannel::Role::first, "after it ended the next start is first", next.error());
    InstanceChannel other("-check-other");
    Check(other.claim("") == InstanceChannel::Role::first, "a channel of another name is apart", other.error());
}

}  // namespace

int main() {
    LaterStartsPassTheirWholeCommandLines();
    AFirstThatDoesNotServeFailsTheLaterStartInTime();
    TheNextStartAfterTheFirstEndedIsFirst();
    return failures == 0 ? 0 : 1;
}
