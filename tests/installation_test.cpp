// The product's installation file (install/Pellorp3.inf), which the machine installs from as
// Windows does: the drivers it installs for which hardware IDs, the core device's security, the
// interfaces and names it gives the endpoint driver's filters against what the driver really
// registers, the file's core security deciding who opens the core, and a file that disagrees
// with the drivers installing nothing.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>

#include "USBCoreDrv/pnp/driver.h"
#include "WaveRTDrv/driver.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/pc/machine.h"
#include "platform/portcls/ks_client.h"
#include "platform/portcls/media_categories.h"
#include "shared/core_codes.h"
#include "system/pellor_inf.h"
#include "system/pellor_system.h"

namespace pellor {
namespace {

constexpr char kAudio[] = "{6994AD04-93EF-11D0-A3CC-00A0C9223196}";
constexpr char kRender[] = "{65E8773E-8F56-11D0-A3B9-00A0C9223196}";
constexpr char kCapture[] = "{65E8773D-8F56-11D0-A3B9-00A0C9223196}";
constexpr char kRealtime[] = "{EB115FFC-10C8-4964-831D-6DCB02E6F23F}";
constexpr char kTopology[] = "{DDA54A40-1E4C-11D1-A050-405705C10000}";

std::vector<pc::InfDriver> Drivers() {
    std::string error;
    auto inf = pc::InfFile::Parse(kInstallationFile, &error);
    EXPECT_TRUE(inf) << error;
    if (!inf) return {};
    auto drivers = pc::InfDrivers(*inf, &error);
    EXPECT_TRUE(drivers) << error;
    return drivers ? *drivers : std::vector<pc::InfDriver>{};
}

TEST(Installation, TheFileInstallsEachDriverForItsHardwareIdWithTheCoresSecurity) {
    std::map<std::string, std::pair<std::string, std::string>> served;
    for (const auto& d : Drivers()) served[d.hardwareId] = {d.service, d.serviceBinary};
    EXPECT_EQ(served, (std::map<std::string, std::pair<std::string, std::string>>{
                          {kCoreHardwareId, {"Pellorp3DRV", "Pellorp3DRV.sys"}},
                          {kEndpointHardwareId, {"Pellorp3WdmRt", "Pellorp3WdmRt.sys"}}}));
    for (const auto& d : Drivers()) {
        // The core is opened by programs of the interactive user; the endpoint's filters by the
        // audio service, so its device keeps the class's default security.
        if (d.hardwareId == kCoreHardwareId)
            EXPECT_EQ(d.hardwareValue("Security"), "D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GRGW;;;IU)");
        else
            EXPECT_EQ(d.hardwareValue("Security"), "");
    }
}

TEST(Installation, EveryFilterTheEndpointDriverRegistersHasTheFilesInterfacesAndNoOther) {
    PellorSystem pc;
    pc.plug();
    pc.runFor(100 * 1000 * 1000);  // 100 ms
    auto installed = pc.machine().installation().infDriverFor(kEndpointHardwareId);
    ASSERT_TRUE(installed);
    std::map<std::string, std::set<std::string>> in_file;
    for (const auto& i : installed->interfaces) {
        in_file[i.reference].insert(i.category);
        EXPECT_FALSE(i.friendlyName.empty()) << i.reference;
    }
    std::map<std::string, std::set<std::string>> expected;
    auto filters = pcl::RegisteredFilters();
    ASSERT_EQ(filters.size(), 12u);
    for (const auto& f : filters) {
        std::string name(f.name.begin(), f.name.end());
        std::unique_ptr<pcl::KsFilter> filter;
        ASSERT_EQ(pcl::KsFilter::Open(f, &filter), STATUS_SUCCESS) << name;
        bool render = false;  // a render filter takes its audio in on a streaming sink pin
        for (const auto& pin : filter->pins())
            if (pin.communication == KSPIN_COMMUNICATION_SINK && pin.dataFlow == KSPIN_DATAFLOW_IN) render = true;
        if (filter->waveRt())
            expected[name] = {kAudio, kRealtime, render ? kRender : kCapture};
        else
            expected[name] = {kAudio, kTopology};
    }
    EXPECT_EQ(in_file, expected);
}

TEST(Installation, TheEndpointsCarryTheNamesTheFileGivesTheirPinNames) {
    PellorSystem pc;
    const std::map<std::string, std::string> names = {{"{AB8B89A4-7BCF-413A-8939-2E6A6895D105}", "Speakers 1"},
                                                      {"{8DE573AD-A019-4D4B-821C-7E05B8341828}", "Line In 1"},
                                                      {"{EE016F56-0DAC-477F-9A3F-DD6AE3F3A06C}", "Line 2"},
                                                      {"{1D4795B0-F0F7-4C00-8780-08C2482E5E8B}", "Line 3"}};
    pc.plug();
    pc.runFor(100 * 1000 * 1000);  // 100 ms
    size_t named = 0;
    for (const auto& f : pcl::RegisteredFilters()) {
        std::unique_ptr<pcl::KsFilter> filter;
        ASSERT_EQ(pcl::KsFilter::Open(f, &filter), STATUS_SUCCESS);
        for (const auto& pin : filter->pins()) {
            auto it = names.find(pcl::GuidText(pin.name));
            if (it == names.end()) continue;  // none, or a name the system itself has
            EXPECT_EQ(pcl::MediaCategoryName(pin.name), it->second);
            ++named;
        }
    }
    EXPECT_EQ(named, 6u);  // the outside pin of each endpoint's topology filter
}

// The device security the file gives the core is what the machine's I/O manager checks opens
// against (the Plug and Play manager applies it to the core's stack over the driver's own).
struct SecurityCase {
    const char* security;
    nt::Account account;
    NTSTATUS open;
};
class FileSecurityTest : public ::testing::TestWithParam<SecurityCase> {};

TEST_P(FileSecurityTest, DecidesWhoOpensTheCore) {
    const SecurityCase& c = GetParam();
    std::string text = kInstallationFile;
    const std::string shipped = "\"D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GRGW;;;IU)\"";
    text.replace(text.find(shipped), shipped.size(), std::string("\"") + c.security + "\"");
    pc::Machine pc;
    std::string error;
    auto inf = pc::InfFile::Parse(text, &error);
    ASSERT_TRUE(inf && pc.installFromInf(*inf, {{"Pellorp3DRV", core::DriverEntry}}, &error)) << error;
    pc.plug();
    nt::Process program("program", c.account);
    nt::ProcessScope in_program(program);
    auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    ASSERT_EQ(paths.size(), 1u);
    HANDLE handle = nullptr;
    EXPECT_EQ(nt::OpenInterface(paths[0], GENERIC_READ | GENERIC_WRITE, &handle), c.open) << c.security;
    if (handle != nullptr) nt::CloseHandle(handle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileSecurityTest,
    ::testing::Values(SecurityCase{"D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GRGW;;;IU)", nt::Account::StandardUser, STATUS_SUCCESS},
                      SecurityCase{"D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GRGW;;;IU)", nt::Account::NetworkUser, STATUS_ACCESS_DENIED},
                      SecurityCase{"D:P(A;;GA;;;SY)(A;;GA;;;BA)", nt::Account::StandardUser, STATUS_ACCESS_DENIED},
                      SecurityCase{"D:P(A;;GA;;;SY)(A;;GA;;;BA)", nt::Account::Administrator, STATUS_SUCCESS}));

// A file that disagrees with the drivers the machine has is refused and installs nothing.
struct DisagreeingCase {
    const char* what;
    const char* from;
    const char* to;
    const char* error;
};
class DisagreeingFileTest : public ::testing::TestWithParam<DisagreeingCase> {};

TEST_P(DisagreeingFileTest, InstallsNothing) {
    const DisagreeingCase& c = GetParam();
    std::string text = kInstallationFile;
    size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    pc::Machine pc;
    std::string error;
    auto inf = pc::InfFile::Parse(text, &error);
    ASSERT_TRUE(inf) << error;
    EXPECT_FALSE(pc.installFromInf(*inf, {{"Pellorp3DRV", core::DriverEntry}, {"Pellorp3WdmRt", wavert::DriverEntry}}, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_FALSE(pc.installation().driverServing(kCoreHardwareId));
    EXPECT_FALSE(pc.installation().driverServing(kEndpointHardwareId));
    EXPECT_EQ(pcl::MediaCategoryName(GUID{0xAB8B89A4, 0x7BCF, 0x413A, {0x89, 0x39, 0x2E, 0x6A, 0x68, 0x95, 0xD1, 0x05}}), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisagreeingFileTest,
    ::testing::Values(
        DisagreeingCase{"core service renamed", "AddService=Pellorp3DRV,", "AddService=Pellorp3Core,", "no service Pellorp3DRV"},
        DisagreeingCase{"endpoint service renamed", "AddService=Pellorp3WdmRt,", "AddService=Pellorp3Rt,", "no service Pellorp3WdmRt"},
        DisagreeingCase{"endpoint binary not copied", "[Pellorp3Audio.CopyFiles]\nPellorp3WdmRt.sys", "[Pellorp3Audio.CopyFiles]\n",
                        "does not copy Pellorp3WdmRt.sys"},
        DisagreeingCase{"core security not device SDDL", "\"D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GRGW;;;IU)\"", "\"O:BAG:SY\"",
                        "not a device object's SDDL"},
        DisagreeingCase{"a name outside the control set", "HKLM,SYSTEM\\CurrentControlSet\\Control\\MediaCategories",
                        "HKLM,SOFTWARE\\MediaCategories", "outside the machine's registry model"}),
    [](const auto& test) {
        std::string name;
        for (char ch : std::string(test.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
}  // namespace pellor
