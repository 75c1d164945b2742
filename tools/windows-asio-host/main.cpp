// windows-asio-host: a small Windows host that meets the ASIO driver the way music programs do,
// through the registry and COM, and checks what a user's machine without the device must see.
//
//   windows-asio-host driver PATH.dll   install PATH.dll as the installer does, load it by its
//                                       class and check it end to end (below)
//   windows-asio-host devaccess         the device access library and the panel's HID side on
//                                       the system's own SetupAPI, configuration-manager and
//                                       HID calls
//   windows-asio-host wait-panel        waits for a running panel to serve its channel
//
// Each check prints "PASS <what>" or "FAIL <what>: <why>"; the exit status is 0 only when all
// passed, 2 on a bad command line.
#include <windows.h>

#include <cfgmgr32.h>
#include <objbase.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AsioDrv/driver_identity.h"
#include "devaccess/core_device_set.h"
#include "panel/instance/instance_channel.h"
#include "panel/link/hid_monitor.h"
#include "panel/link/pipe_command.h"
#include "platform/asio/asio.h"
#include "shared/core_codes.h"

namespace {

constexpr const char* kUsage =
    "usage: windows-asio-host driver PATH.dll [--json] | devaccess | wait-panel\n"
    "  driver PATH.dll  register the ASIO driver as its installer does (its class under\n"
    "                   HKLM\\SOFTWARE\\Classes\\CLSID, its entry under HKLM\\SOFTWARE\\ASIO),\n"
    "                   load it through the registry and CoCreateInstance, check its name and\n"
    "                   version, the clean failure of init without the device, controlPanel\n"
    "                   (it starts the panel installed beside the driver, ended afterwards\n"
    "                   with /shutdown), the release, and that CoFreeUnusedLibrariesEx\n"
    "                   unloads it promptly\n"
    "  devaccess        the device access library and the panel's HID side find no device\n"
    "                   and fail cleanly\n"
    "  wait-panel       waits up to 20 s for a running panel to serve its single-instance\n"
    "                   channel\n"
    "  --json           (driver) one JSON object in place of the lines: pass, checks,\n"
    "                   figures (error_message, unload_ms)\n"
    "Prints PASS/FAIL lines; exit status 0 when every check passed, 1 when one failed.\n";

// An unload slower than this is a wait on the unload path (threads joined in DllMain, a
// DllCanUnloadNow that stays S_FALSE for a while).
constexpr double kPromptUnloadMs = 200;

int failures = 0;
bool asJson = false;  // --json: one JSON object at the end in place of the lines
std::string jsonChecks, jsonFigures;

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

void Check(bool ok, const std::string& what, const std::string& why = {}) {
    if (!ok) ++failures;
    if (asJson) {
        jsonChecks += std::string(jsonChecks.empty() ? "" : ", ") + "{\"check\": " + JsonString(what) +
                      ", \"pass\": " + (ok ? "true" : "false") + (why.empty() ? "" : ", \"detail\": " + JsonString(why)) +
                      "}";
        return;
    }
    if (ok) std::printf("PASS %s\n", what.c_str());
    else std::printf("FAIL %s%s%s\n", what.c_str(), why.empty() ? "" : ": ", why.c_str());
    std::fflush(stdout);
}

// A measured or observed value: `json` is its JSON text (a number or a string).
void Figure(const std::string& name, const std::string& json, const std::string& line) {
    if (asJson) jsonFigures += (jsonFigures.empty() ? "" : ", ") + JsonString(name) + ": " + json;
    else std::printf("     %s\n", line.c_str());
}

std::string Hex(long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(value));
    return text;
}

bool SetString(HKEY root, const std::string& path, const char* name, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const LSTATUS written = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                           static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return written == ERROR_SUCCESS;
}

std::string GetString(HKEY root, const std::string& path, const char* name) {
    char value[512] = {};
    DWORD bytes = sizeof value - 1;
    if (RegGetValueA(root, path.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS) return {};
    return value;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/")); }

// The installer's entries: the in-process server of the driver's class, the driver in the list
// hosts read, and the panel's folder (the panel is installed beside the driver).
bool Register(const std::string& library) {
    const std::string classKey = std::string("SOFTWARE\\Classes\\CLSID\\") + asiodrv::kDriverClassIdText;
    const std::string driverKey = std::string("SOFTWARE\\ASIO\\") + asiodrv::kDriverName;
    return SetString(HKEY_CURRENT_USER, asiodrv::kPanelKey, asiodrv::kPanelPathValue, FolderOf(library)) &&
           SetString(HKEY_LOCAL_MACHINE, classKey, nullptr, asiodrv::kDriverName) &&
           SetString(HKEY_LOCAL_MACHINE, classKey + "\\InprocServer32", nullptr, library) &&
           SetString(HKEY_LOCAL_MACHINE, classKey + "\\InprocServer32", "ThreadingModel", "Apartment") &&
           SetString(HKEY_LOCAL_MACHINE, driverKey, "CLSID", asiodrv::kDriverClassIdText) &&
           SetString(HKEY_LOCAL_MACHINE, driverKey, "Description", asiodrv::kDriverName);
}

// What a host does: find the driver under SOFTWARE\ASIO, take its class from there.
bool FindDriverClass(CLSID& clsid) {
    HKEY list = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\ASIO", 0, KEY_READ, &list) != ERROR_SUCCESS) return false;
    bool found = false;
    char name[256];
    for (DWORD i = 0; !found; ++i) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(list, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        if (GetString(list, name, "Description") != asiodrv::kDriverName) continue;
        const std::string text = GetString(list, name, "CLSID");
        wchar_t wide[64] = {};
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 64);
        found = SUCCEEDED(CLSIDFromString(wide, &clsid));
    }
    RegCloseKey(list);
    return found;
}

// The driver's server thread creates its pipe shortly after it starts; until then the name
// does not exist (WaitNamedPipe fails at once with ERROR_FILE_NOT_FOUND).
bool PipeListens(int withinMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(withinMs);
    for (;;) {
        if (WaitNamedPipeA(pellor::panel::kPipeName, 100)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Sleep(10);
    }
}

// The running panel's single-instance window (its Windows channel names the window class), and
// the panel's process once it is there.
HANDLE WaitForPanel(int withinMs) {
    const std::string windowClass = pellor::panel::InstanceChannel().socketPath();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(withinMs);
    for (;;) {
        if (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, windowClass.c_str(), nullptr)) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            return OpenProcess(SYNCHRONIZE, FALSE, process);
        }
        if (std::chrono::steady_clock::now() >= deadline) return nullptr;
        Sleep(50);
    }
}

// Runs the installed panel with `switches` and waits for that start to end; its exit status.
DWORD RunPanel(const std::string& library, const std::string& switches) {
    std::string commandLine = "\"";
    commandLine.append(FolderOf(library)).append(asiodrv::kPanelProgram).append("\" ").append(switches);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return GetLastError();
    DWORD status = WAIT_TIMEOUT;
    if (WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

bool Loaded(const std::string& library) {
    return GetModuleHandleA(library.substr(library.find_last_of("\\/") + 1).c_str()) != nullptr;
}

int CheckDriver(const std::string& library) {
    Check(Register(library), "the installer's registry entries are written");
    CLSID clsid{};
    Check(FindDriverClass(clsid), "the driver is listed under HKLM\\SOFTWARE\\ASIO with its class");
    if (failures) return 1;

    Check(SUCCEEDED(CoInitialize(nullptr)), "CoInitialize (a single-threaded apartment, as hosts use)");
    // ASIO hosts ask for the driver's interface under its own class identifier.
    IASIO* driver = nullptr;
    const HRESULT created = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, clsid, reinterpret_cast<void**>(&driver));
    Check(SUCCEEDED(created) && driver != nullptr, "CoCreateInstance loads the driver through the registry", Hex(created));
    if (driver == nullptr) return 1;
    Check(Loaded(library), "the driver's DLL is loaded");

    char name[32] = {};
    driver->getDriverName(name);
    Check(std::strcmp(name, asiodrv::kDriverName) == 0, "getDriverName", std::string("\"") + name + "\"");
    const AsioLong version = driver->getDriverVersion();
    Check(version == asiodrv::kDriverVersion, "getDriverVersion", std::to_string(version));

    const ASIOBool opened = driver->init(GetDesktopWindow());
    char message[124] = {};
    driver->getErrorMessage(message);
    const char* expected = "Open ASIO failed: Could not open HW driver: no hardware!?";
    Check(opened == ASIOFalse && std::strstr(message, expected) != nullptr,
          "init without the device fails with its text", std::string("\"") + message + "\"");
    Figure("error_message", JsonString(message), std::string("error message: \"") + message + "\"");
    // controlPanel starts the command pipe the panel talks to: the unload below then has a
    // thread of the driver's to end.
    Check(driver->controlPanel() == ASE_OK, "controlPanel");
    Check(PipeListens(2000), "the driver's command pipe listens");
    HANDLE panel = WaitForPanel(20000);
    Check(panel != nullptr, "controlPanel starts the panel from its installation folder");

    // The driver object still lives: DllCanUnloadNow must keep the DLL.
    CoFreeUnusedLibrariesEx(0, 0);
    const bool kept = Loaded(library);
    Check(kept, "CoFreeUnusedLibrariesEx keeps the DLL while its object lives");
    if (!kept) return 1;  // the object's code is gone

    const ULONG left = driver->Release();
    Check(left == 0, "Release drops the last reference", std::to_string(left));

    const auto start = std::chrono::steady_clock::now();
    CoFreeUnusedLibrariesEx(0, 0);
    const double unloadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const bool unloaded = !Loaded(library);
    char took[64];
    std::snprintf(took, sizeof took, "%.1f", unloadMs);
    Figure("unload_ms", took, std::string("CoFreeUnusedLibrariesEx took ") + took + " ms");
    Check(unloaded, "CoFreeUnusedLibrariesEx unloads the DLL");
    char bound[96];
    std::snprintf(bound, sizeof bound, "%.1f ms, bound %.0f ms", unloadMs, kPromptUnloadMs);
    Check(unloaded && unloadMs <= kPromptUnloadMs, "the unload is prompt", bound);
    Check(!PipeListens(0), "the command pipe is gone with the DLL");
    CoUninitialize();

    if (panel != nullptr) {
        const DWORD status = RunPanel(library, "/shutdown");
        Check(status == 0, "the panel is asked to end (\"/shutdown\")", std::to_string(status));
        Check(WaitForSingleObject(panel, 20000) == WAIT_OBJECT_0, "the panel ends");
        CloseHandle(panel);
    }
    return failures ? 1 : 0;
}

int CheckDeviceAccess() {
    pellor::CoreDeviceSet devices;
    const int32_t found = devices.openAll();
    Check(found == 0, "openAll finds no core device", std::to_string(found));
    Check(devices.deviceCount() == 0, "the set stays empty");
    pellor::MixerState state{};
    Check(!devices.getMixerState(&state), "a message to no device fails");
    Check(devices.getBufferSize() == 0, "getBufferSize of no device is 0");
    Check(pellor::queryStreaming() == 0, "queryStreaming without a device is 0");
    Check(pellor::notifyRateChanged(pellor::kDefaultSampleRate) == 0, "a rate notice without the endpoint driver is 0");
    devices.closeAll();

    // The panel's HID side: the system's HID class answers, and no function of the device is in it.
    pellor::panel::CHidApp hid;  // takes the class from HidD_GetHidGuid
    constexpr GUID kHidClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
    Check(IsEqualGUID(hid.hidClass, kHidClass), "HidD_GetHidGuid names the HID class");
    Check(!hid.find() && !hid.isOpen, "the device's HID function is not found");
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.back() == "--json") {
        asJson = true;
        args.pop_back();
    }
    const std::string command = args.empty() ? "" : args[0];
    if (command == "--help" || command == "-h") {
        std::printf("%s", kUsage);
        return 0;
    }
    int status = 2;
    // The device access library prints its own diagnostics: only the driver check has JSON.
    if (asJson && command != "driver") {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    if (command == "driver" && args.size() == 2) {
        status = CheckDriver(args[1]);
    } else if (command == "devaccess" && args.size() == 1) {
        status = CheckDeviceAccess();
    } else if (command == "wait-panel" && args.size() == 1) {
        HANDLE panel = WaitForPanel(20000);
        Check(panel != nullptr, "a running panel serves its single-instance channel");
        if (panel != nullptr) CloseHandle(panel);
        status = failures ? 1 : 0;
    } else {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    if (asJson)
        std::printf("{\"pass\": %s, \"checks\": [%s], \"figures\": {%s}}\n", status == 0 ? "true" : "false",
                    jsonChecks.c_str(), jsonFigures.c_str());
    return status;
}
