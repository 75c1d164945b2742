// A small program of the machine service's tests: it attaches to the running machine (the
// socket of $PELLOR_MACHINE_SOCKET) as a process of it and does one thing there.
//   service_client [--as network|other|low] request VERB [ARGUMENT...]   a machine request; the reply on stdout
//   service_client regset NAME TEXT      writes a string under HKEY_CURRENT_USER\Software\Pellor\ServiceTest
//   service_client regget NAME           prints it
//   service_client hold SECONDS          stays attached (a program the machine lists)
// Exit status 0 on success; 1 with the machine's sentence on standard error when it refuses;
// 2 for a bad command line.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/remote_session.h"
#include "tools/common/service_socket.h"

namespace {

constexpr char kKey[] = "Software\\Pellor\\ServiceTest";

int Usage() {
    std::fprintf(stderr, "usage: service_client [--as network|other|low] request VERB [ARGUMENT...] | regset NAME TEXT | "
                         "regget NAME | hold SECONDS\n");
    return 2;
}

int Request(win32::remote::Session& session, const std::vector<std::string>& words) {
    std::string reply, error;
    if (!session.request(words[0], {words.begin() + 1, words.end()}, &reply, &error)) {
        std::fprintf(stderr, "service_client: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", reply.c_str());
    return 0;
}

int RegSet(const std::string& name, const std::string& text) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        status = RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                static_cast<DWORD>(text.size() + 1));
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS) std::fprintf(stderr, "service_client: writing %s failed: error %ld\n", name.c_str(), static_cast<long>(status));
    return status == ERROR_SUCCESS ? 0 : 1;
}

int RegGet(const std::string& name) {
    HKEY key = nullptr;
    char text[512] = {};
    DWORD bytes = sizeof text - 1;
    LSTATUS status = RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key);
    if (status == ERROR_SUCCESS) {
        status = RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text), &bytes);
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "service_client: reading %s failed: error %ld\n", name.c_str(), static_cast<long>(status));
        return 1;
    }
    std::printf("%s\n", text);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    win32::remote::AttachOptions options;
    options.name = "service_client";
    if (words.size() >= 2 && words[0] == "--as") {
        if (words[1] == "network") options.account.network = true;
        else if (words[1] == "other") options.account.sid = "S-1-5-21-1004336348-1177238915-682003330-1002";
        else if (words[1] == "low") options.account.lowIntegrity = true;
        else return Usage();
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty()) return Usage();
    const std::string command = words[0];
    words.erase(words.begin());
    const bool shaped = (command == "request" && !words.empty()) || (command == "regset" && words.size() == 2) ||
                        (command == "regget" && words.size() == 1) || (command == "hold" && words.size() == 1);
    if (!shaped) return Usage();
    std::string error;
    auto session = win32::remote::Session::attach(tools::DefaultServiceSocket(), options, &error);
    if (session == nullptr) {
        std::fprintf(stderr, "service_client: %s\n", error.c_str());
        return 1;
    }
    if (command == "request") return Request(*session, words);
    if (command == "regset") return RegSet(words[0], words[1]);
    if (command == "regget") return RegGet(words[0]);
    std::printf("attached\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(words[0].c_str())));
    return 0;
}
