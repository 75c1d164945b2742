// The installation-file reader: the syntax setup reads (quotes, comments, strings, directory
// numbers, case) and the checks that turn a broken file into an error naming its fault.
#include <gtest/gtest.h>

#include "platform/pc/inf_file.h"

namespace pc {
namespace {

// A small valid file; each case below breaks one thing in it.
constexpr char kValid[] = R"inf(
; a comment
[Version]
Signature="$Windows NT$"
Class=MEDIA
ClassGuid={4d36e96c-e325-11ce-bfc1-08002be10318}

[SourceDisksFiles]
tiny.sys=1

[Manufacturer]
%Maker%=Maker,NTamd64

[maker.ntamd64]
%Desc%=Tiny,ROOT\TINY

[Tiny.NT]
CopyFiles=Tiny.Copy
AddReg=Tiny.Names

[Tiny.Copy]
tiny.sys

[Tiny.Names]
HKLM,SYSTEM\CurrentControlSet\Control\Tiny,Name,,"a ""quoted""; name"
HKR,,Percent,,"100%%"

[Tiny.NT.HW]
AddReg=Tiny.Security

[Tiny.Security]
HKR,,Security,,"D:P(A;;GA;;;SY)"   ; the semicolons inside quotes are no comment

[Tiny.NT.Interfaces]
AddInterface=%Category%,RefA,Tiny.RefA
AddInterface=%Category%,RefB

[Tiny.RefA]
AddReg=Tiny.RefA.AddReg

[Tiny.RefA.AddReg]
HKR,,FriendlyName,,%RefA.Name%

[Tiny.NT.Services]
AddService=tiny,0x00000002,Tiny.Service
AddService=helper,0,Tiny.Service

[Tiny.Service]
ServiceType=1
StartType=3
ErrorControl=1
ServiceBinary=%13%\tiny.sys

[Strings]
Maker="Maker"
Desc="Tiny device"
Category="{6994AD04-93EF-11D0-A3CC-00A0C9223196}"
RefA.Name="Filter A"
)inf";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(InfFile, AValidFileGivesItsDriverWithWhatItsSectionsSay) {
    std::string error;
    auto inf = InfFile::Parse(kValid, &error);
    ASSERT_TRUE(inf) << error;
    auto drivers = InfDrivers(*inf, &error);
    ASSERT_TRUE(drivers) << error;
    ASSERT_EQ(drivers->size(), 1u);
    const InfDriver& d = drivers->at(0);
    EXPECT_EQ(d.hardwareId, "ROOT\\TINY");
    EXPECT_EQ(d.installSection, "Tiny.NT");
    EXPECT_EQ(d.service, "tiny");  // the function driver, not the helper service
    EXPECT_EQ(d.serviceBinary, "tiny.sys");
    EXPECT_EQ(d.hardwareValue("security"), "D:P(A;;GA;;;SY)");
    ASSERT_EQ(d.softwareValues.size(), 2u);
    EXPECT_EQ(d.softwareValues[0].root, "HKLM");
    EXPECT_EQ(d.softwareValues[0].subkey, "SYSTEM\\CurrentControlSet\\Control\\Tiny");
    EXPECT_EQ(d.softwareValues[0].data, "a \"quoted\"; name");
    EXPECT_EQ(d.softwareValues[1].data, "100%");
    ASSERT_EQ(d.interfaces.size(), 2u);
    EXPECT_EQ(d.interfaces[0].category, "{6994AD04-93EF-11D0-A3CC-00A0C9223196}");
    EXPECT_EQ(d.interfaces[0].reference, "RefA");
    EXPECT_EQ(d.interfaces[0].friendlyName, "Filter A");
    EXPECT_EQ(d.interfaces[1].friendlyName, "");
    EXPECT_EQ(inf->value("tiny.service", "servicebinary"), "%13%\\tiny.sys");  // directory ids stay
}

// As Windows' tools write it: CRLF line ends after a UTF-8 byte order mark.
TEST(InfFile, WindowsLineEndsAndAByteOrderMarkReadTheSame) {
    std::string windows = "\xEF\xBB\xBF";
    for (char c : std::string(kValid)) {
        if (c == '\n') windows += '\r';
        windows += c;
    }
    std::string error;
    auto unix_inf = InfFile::Parse(kValid, &error);
    auto windows_inf = InfFile::Parse(windows, &error);
    ASSERT_TRUE(unix_inf && windows_inf) << error;
    auto a = InfDrivers(*unix_inf, &error);
    auto b = InfDrivers(*windows_inf, &error);
    ASSERT_TRUE(a && b) << error;
    ASSERT_EQ(b->size(), 1u);
    EXPECT_EQ(b->at(0).hardwareId, a->at(0).hardwareId);
    EXPECT_EQ(b->at(0).hardwareValue("Security"), a->at(0).hardwareValue("Security"));
    EXPECT_EQ(b->at(0).softwareValues[0].data, a->at(0).softwareValues[0].data);
    EXPECT_EQ(b->at(0).interfaces.size(), a->at(0).interfaces.size());
}

struct BrokenCase {
    const char* what;
    const char* from;
    const char* to;
    const char* error;  // a fragment of the error
};

class BrokenInfTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenInfTest, IsRefusedWithItsFaultNamed) {
    const BrokenCase& c = GetParam();
    std::string error;
    auto inf = InfFile::Parse(Replace(kValid, c.from, c.to), &error);
    if (inf) {
        auto drivers = InfDrivers(*inf, &error);
        EXPECT_FALSE(drivers) << c.what;
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInfTest,
    ::testing::Values(
        BrokenCase{"signature", "\"$Windows NT$\"", "\"$Chicago$\"", "Signature"},
        BrokenCase{"no class", "Class=MEDIA\n", "", "Class"},
        BrokenCase{"no 64-bit model list", "%Maker%=Maker,NTamd64", "%Maker%=Maker", "NTamd64"},
        BrokenCase{"missing install section", "%Desc%=Tiny,ROOT\\TINY", "%Desc%=Tinny,ROOT\\TINY", "no install section"},
        BrokenCase{"no function driver", "AddService=tiny,0x00000002", "AddService=tiny,0", "no function-driver service"},
        BrokenCase{"two function drivers", "AddService=helper,0,", "AddService=helper,2,", "more than one"},
        BrokenCase{"not a kernel driver", "ServiceType=1", "ServiceType=16", "ServiceType"},
        BrokenCase{"no start type", "StartType=3\n", "", "StartType"},
        BrokenCase{"binary not copied", "[Tiny.Copy]\ntiny.sys", "[Tiny.Copy]\nother.sys", "does not copy tiny.sys"},
        BrokenCase{"binary not a source file", "tiny.sys=1", "other.sys=1", "[SourceDisksFiles]"},
        BrokenCase{"AddReg names no section", "AddReg=Tiny.Names", "AddReg=Tiny.Nmaes", "missing section [Tiny.Nmaes]"},
        BrokenCase{"interface section missing", ",RefA,Tiny.RefA", ",RefA,Tiny.RefX", "missing section [Tiny.RefX]"},
        BrokenCase{"interface without a GUID", "AddInterface=%Category%,RefB", "AddInterface=Audio,RefB", "{GUID}"},
        BrokenCase{"registry root", "HKR,,Percent", "HKCU,,Percent", "HKR or HKLM"},
        BrokenCase{"unknown string", "%RefA.Name%", "%RefA.Nmae%", "unknown string %RefA.Nmae%"},
        BrokenCase{"unterminated quote", "\"D:P(A;;GA;;;SY)\"", "\"D:P(A;;GA;;;SY)", "unterminated quote"},
        BrokenCase{"section header", "[Tiny.Copy]", "[Tiny.Copy", "without ']'"}),
    [](const auto& test) {
        std::string name;
        for (char c : std::string(test.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace pc
