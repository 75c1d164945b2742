// Preset save and load through the commands, with the file chooser and message box answered
// by the test.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <random>
#include <vector>

#include "panel/face/panel_settings.h"
#include "panel/face/preset_commands.h"
#include "panel/face/preset_file.h"
#include "panel/face/settings_text.h"
#include "panel/routing/routemesh_dialog.h"
#include "panel/tests/fake_dialogs.h"
#include "panel/tests/test_support.h"

namespace pellor::panel {
namespace {

// Runs preset saving and loading end to end: a test fills the editor or writes a raw record to a
// temporary folder, a fresh command object saves or loads it, and the fake dialogs supply the file
// name and collect titles and messages. What a load sends towards the device lands in a list, and
// most load tests expect two entries there, a cleared state and then the routing. Comparisons are
// made on the bytes of the record, so stray values count as differences. The later tests cover
// record validation, the stored input settings, and the check that moves a malformed settings file
// aside before it is opened.
juce::MemoryBlock Bytes(const MixerState& record) { return {&record, sizeof record}; }

// While it lives, no file of this process can grow beyond `bytes`: the disk is full.
class FullDisk {
public:
    // Lowers only the soft limit and keeps the hard one, because a process may raise its soft
    // limit again up to the hard limit without privileges, which the destructor relies on. The
    // limit holds for the whole process, so keep the scope around the one operation under test.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process, so it has to be ignored before the limit drops; the
        // write then returns an error that the code under test can handle.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        rlimit full = saved;
        full.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Undoes the constructor in reverse: the limit goes back up first, so no write can meet it
    // once the signal has its former handler again.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    // The limit as it was before; the destructor restores it and the constructor copies it to keep
    // the hard limit unchanged.
    rlimit saved{};
    void (*previousHandler)(int);
};

// Compares the two mirror flags and the route table and ignores the other fields of the record, so
// records that differ only in, say, the sample rate count as equal. Use Bytes where those fields
// matter too.
bool RoutingEquals(const MixerState& a, const MixerState& b) {
    return a.mirrorPair2 == b.mirrorPair2 && a.mirrorPair3 == b.mirrorPair3 &&
           std::memcmp(a.routes, b.routes, sizeof a.routes) == 0;
}

class PresetCommands : public ::testing::Test {
protected:
    // The settings file is placed under the temporary folder, which must therefore be constructed
    // first; the order of the members below provides that.
    PresetCommands() : settingsFile(settings::MakeOptions(folder.getFile())) {}

    // Builds a new command object per call, so whatever has to survive from one command to the
    // next must live in the settings file, the editor or the folder. The dialogs are new as well
    // but share one log, and the two callbacks append to the fixture, so clear `written` before
    // counting the writes of a later command.
    RoutingPresetCommands makeCommands(RouteMeshDialog& target) {
        return RoutingPresetCommands(&target, settingsFile, settings::PanelFolder(folder.getFile()),
                                     std::make_unique<testing::FakeDialogs>(dialogs),
                                     {[this](const MixerState& r) { written.push_back(r); },
                                      [this] { ++routingWindowShown; }});
    }

    // Only builds the path and creates nothing; tests that need the file to exist write it
    // themselves.
    juce::File presetFile(const juce::String& name) { return folder.getFile().getChildFile(name + ".Pellorp3RouteMesh"); }

    // A failed ASSERT leaves just this helper, not the test that called it; the test carries on
    // with the failure recorded.
    void writeBytes(const juce::File& file, const void* data, size_t size) {
        ASSERT_TRUE(file.replaceWithData(data, size));
    }

    // A valid routing as the editor itself would write it: random sources to random
    // destinations, capture counts, mute and mirror flags.
    static MixerState RandomRouting(unsigned seed) {
        std::mt19937 random(seed);
        MixerState state{};
        const bool muteWdm = random() % 2, muteAsio = random() % 2;
        for (uint32_t client : {3u, 0u, 2u}) {
            const uint32_t sources = client == 3 ? 4 : 6;
            for (uint32_t channel = 0; channel < sources; ++channel) {
                if (random() % 2) continue;
                RouteEntry& e = state.routes[client][channel];
                e.playbackRouted = 1;
                e.targetClient = random() % 2 ? 2 : 0;
                e.targetChannel = static_cast<uint32_t>(random() % 6);
                state.routes[e.targetClient][e.targetChannel].captureRouted += 1;
                if (client == 2 && muteAsio) e.exclusive = 1;
                if (client == 0 && muteWdm) e.exclusive = state.routes[1][channel].exclusive = 1;
            }
        }
        state.mirrorPair2 = random() % 2;
        state.mirrorPair3 = random() % 2;
        return state;
    }

    // Declared before the settings file so that it is destroyed after it: a PropertiesFile may
    // still save from its destructor and needs the folder then.
    testing::TempFolder folder;
    juce::PropertiesFile settingsFile;
    // Outlives the single command objects. `answer` is the file the chooser returns; left at its
    // default it stands for a cancelled chooser.
    testing::FakeDialogs::Shared dialogs;
    // The states handed to the device callback, oldest first, over all commands of the test unless
    // it clears the list.
    std::vector<MixerState> written;
    int routingWindowShown = 0;
    RouteMeshDialog editor;
};

TEST_F(PresetCommands, SaveAfterResetWrites792ZeroBytesAndRemembersTheFolder) {
    dialogs.answer = presetFile("reset");
    // An older, longer file is replaced by exactly one record.
    std::vector<char> junk(1000, 'x');
    // The old file is 208 bytes longer than a record (1000 - 792), so overwriting in place without
    // truncating would leave a tail of x characters.
    writeBytes(dialogs.answer, junk.data(), junk.size());

    // Filling the editor first makes the zeros a result of the reset; a new editor would be empty
    // anyway.
    editor.loadFromState(RandomRouting(1));
    editor.clear();
    makeCommands(editor).savePreset();

    juce::MemoryBlock saved;
    ASSERT_TRUE(dialogs.answer.loadFileAsData(saved));
    EXPECT_EQ(saved, juce::MemoryBlock(792, true));
    EXPECT_EQ(settingsFile.getValue(settings::kLastPresetFolder), folder.getFile().getFullPathName());
    EXPECT_EQ(dialogs.titles[0], RoutingPresetCommands::kSaveTitle);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The save chooser returns the name as typed; the load chooser lists only preset files. A
// name typed without the extension gets it, so the preset is found again; a name that has it
// is kept, and an existing file of the completed name is replaced only when the user agrees.
TEST_F(PresetCommands, ATypedNameGetsTheExtensionAndTheSavedPresetLoadsBack) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {{"live1", "live1.Pellorp3RouteMesh"},
                          {"live.v2", "live.v2.Pellorp3RouteMesh"},
                          {"gig.Pellorp3RouteMesh", "gig.Pellorp3RouteMesh"},
                          {"gig2.pellorp3routemesh", "gig2.pellorp3routemesh"}};
    unsigned seed = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const MixerState routing = RandomRouting(++seed);
        editor.loadFromState(routing);
        dialogs.answer = folder.getFile().getChildFile(c.typed);
        makeCommands(editor).savePreset();
        const auto saved = folder.getFile().getChildFile(c.saved);
        EXPECT_EQ(saved.getSize(), 792);
        if (juce::String(c.typed) != c.saved) {
            EXPECT_FALSE(dialogs.answer.exists());
        }

        RouteMeshDialog other;
        dialogs.answer = saved;  // what the load chooser lists
        makeCommands(other).loadPreset();
        EXPECT_TRUE(RoutingEquals(other.record(), routing));
    }
    EXPECT_TRUE(dialogs.questions.isEmpty());

    // "live1" again: the completed name exists, so the user is asked first.
    const auto existing = folder.getFile().getChildFile("live1.Pellorp3RouteMesh");
    juce::MemoryBlock before;
    ASSERT_TRUE(existing.loadFileAsData(before));
    editor.clear();
    dialogs.answer = folder.getFile().getChildFile("live1");
    dialogs.answerOk = false;
    makeCommands(editor).savePreset();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains("live1.Pellorp3RouteMesh"));
    juce::MemoryBlock kept;
    ASSERT_TRUE(existing.loadFileAsData(kept));
    EXPECT_EQ(kept, before);
    dialogs.answerOk = true;
    makeCommands(editor).savePreset();
    juce::MemoryBlock replaced;
    ASSERT_TRUE(existing.loadFileAsData(replaced));
    EXPECT_EQ(replaced, juce::MemoryBlock(792, true));
}

TEST_F(PresetCommands, FirstChooserStartsInThePanelFolderThenInTheLastOne) {
    ASSERT_TRUE(folder.getFile().getChildFile("presets").createDirectory());
    makeCommands(editor).loadPreset();  // cancelled
    EXPECT_EQ(dialogs.lastFolderOffered, settings::PanelFolder(folder.getFile()));
    dialogs.answer = folder.getFile().getChildFile("presets").getChildFile("a.Pellorp3RouteMesh");
    // This save stores the folder of the chosen file, and the load after it uses a new command
    // object, so the folder it offers must have come through the settings file.
    makeCommands(editor).savePreset();
    makeCommands(editor).loadPreset();
    EXPECT_EQ(dialogs.lastFolderOffered, folder.getFile().getChildFile("presets"));
}

TEST_F(PresetCommands, UnwritableFileIsReported) {
    // A regular file in the place of the parent folder makes the save fail for any user, whereas
    // permission bits would not stop a test that runs as root.
    const auto blocker = folder.getFile().getChildFile("blocker");
    ASSERT_TRUE(blocker.replaceWithText("a file where a folder should be"));
    dialogs.answer = blocker.getChildFile("p.Pellorp3RouteMesh");
    makeCommands(editor).savePreset();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(RoutingPresetCommands::kWriteFailedTitle));
}

TEST_F(PresetCommands, SaveOntoAFullDiskKeepsTheOldPresetAndSaysSo) {
    dialogs.answer = presetFile("kept");
    const MixerState old = RandomRouting(5);
    // The preset on disk (seed 5) differs from the routing in the editor (seed 6), so the bytes
    // found later show which of the two the file holds.
    writeBytes(dialogs.answer, &old, sizeof old);
    editor.loadFromState(RandomRouting(6));
    {
        // 100 bytes are fewer than the 792 of a record, so the save cannot complete. The block
        // ends before the checks, which lifts the limit for the second save.
        const FullDisk full(100);
        makeCommands(editor).savePreset();
    }
    juce::MemoryBlock kept;
    ASSERT_TRUE(dialogs.answer.loadFileAsData(kept));
    EXPECT_EQ(kept, Bytes(old));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(RoutingPresetCommands::kWriteFailedTitle));
    // The count is 1 if the preset itself is the sole file directly in this folder; a leftover
    // temporary beside it would make it 2.
    EXPECT_EQ(folder.getFile().getNumberOfChildFiles(juce::File::findFiles), 1);  // no temporary left

    makeCommands(editor).savePreset();  // room again: the editor's routing replaces the old
    juce::MemoryBlock replaced;
    ASSERT_TRUE(dialogs.answer.loadFileAsData(replaced));
    // Takes the expected bytes from the editor, not from the seed, so the check is that the file
    // holds what the editor shows.
    MixerState shown{};
    editor.routingPart(shown);
    EXPECT_EQ(replaced, Bytes(shown));
    EXPECT_NE(replaced, Bytes(old));
}

TEST_F(PresetCommands, ChooserStartsInTheDefaultFolderUnlessTheRememberedOneIsAnAbsoluteFolder) {
    const auto presets = folder.getFile().getChildFile("presets");
    ASSERT_TRUE(presets.createDirectory());
    const auto panelFolder = settings::PanelFolder(folder.getFile());
    struct Case {
        juce::String remembered;
        juce::File offered;
    };
    const Case cases[] = {{presets.getFullPathName(), presets},
                          {"presets", panelFolder},  // relative: would depend on the working directory
                          {".", panelFolder},
                          {presets.getChildFile("gone").getFullPathName(), panelFolder},
                          {presetFile("a-file").getFullPathName(), panelFolder},
                          {"", panelFolder}};
    // The path must exist as a regular file, so that this case is turned down for not being a
    // folder; the case with "gone" covers a path that does not exist.
    ASSERT_TRUE(presetFile("a-file").create());
    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();
    // From here "presets" and "." both resolve to existing folders, so an existence check alone
    // would accept them and only the test for an absolute path can refuse them.
    folder.getFile().setAsCurrentWorkingDirectory();
    for (const auto& c : cases) {
        settingsFile.setValue(settings::kLastPresetFolder, c.remembered);
        makeCommands(editor).loadPreset();  // cancelled
        EXPECT_EQ(dialogs.lastFolderOffered, c.offered) << c.remembered;
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow. The loop uses EXPECT, which does not return early, so a mismatch still gets here.
    workingDirectory.setAsCurrentWorkingDirectory();
}

TEST_F(PresetCommands, LoadWritesTheRoutingTheEditorShows) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(MixerState&);
    };
    // Each change makes the record hold something the editor does not show. The capture count
    // 0x7FFFFFFF is the largest that is not negative as a signed number, so it differs from the
    // negative values that validation resets.
    const Case cases[] = {
        {"route to a recording channel the file leaves off", [](MixerState& r) { r.routes[0][2].captureRouted = 0; }},
        {"route on the spare client", [](MixerState& r) { r.routes[1][3] = {1, 0, 2, 0, 5, 0, 0}; }},
        {"huge capture count", [](MixerState& r) { r.routes[2][4].captureRouted = 0x7FFFFFFF; }},
        {"stray mirror value", [](MixerState& r) { r.mirrorPair3 = 5; }},
    };
    for (const auto& c : cases) {
        MixerState record{};
        record.routes[3][0] = {1, 0, 0, 0, 2, 0, 0};  // PhysicIn1 -> WDMin3
        record.routes[0][2].captureRouted = 1;
        c.change(record);
        dialogs.answer = presetFile("odd");
        writeBytes(dialogs.answer, &record, sizeof record);
        // The list belongs to the fixture and would otherwise grow by two with each case.
        written.clear();

        makeCommands(editor).loadPreset();

        ASSERT_EQ(written.size(), 2u) << c.name;
        MixerState shown{};
        editor.routingPart(shown);
        // Entry 0 is the clearing write and entry 1 the routing. The device must get what the
        // editor drew; the next check makes sure that the file's record was not simply passed
        // through.
        EXPECT_EQ(Bytes(written[1]), Bytes(shown)) << c.name;
        EXPECT_FALSE(RoutingEquals(written[1], record)) << c.name;
    }
}

TEST_F(PresetCommands, ShortFileLoadsZeroRoutesWithoutAMessage) {
    dialogs.answer = presetFile("short");
    // 120 of the 792 bytes; the part of the record that the file does not supply has to come out
    // as zero.
    const std::vector<char> head(120, 0);
    writeBytes(dialogs.answer, head.data(), head.size());
    // Starts from a non-empty editor, so the empty connection list below shows that loading
    // replaced the old routing.
    editor.loadFromState(RandomRouting(2));

    makeCommands(editor).loadPreset();

    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(editor.connections().empty());
    ASSERT_EQ(written.size(), 2u);  // cleared first, then the file's routing
    EXPECT_EQ(Bytes(written[1]), juce::MemoryBlock(792, true));
    EXPECT_EQ(routingWindowShown, 1);
}

TEST_F(PresetCommands, EmptyFileChangesNothingButTheFolder) {
    dialogs.answer = presetFile("empty");
    ASSERT_TRUE(dialogs.answer.create());
    editor.loadFromState(RandomRouting(3));
    const auto before = editor.connections().size();

    makeCommands(editor).loadPreset();

    // Not even the clearing write is sent, so choosing an empty file does not interrupt the
    // routing in use.
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(editor.connections().size(), before);
    EXPECT_EQ(settingsFile.getValue(settings::kLastPresetFolder), folder.getFile().getFullPathName());
}

TEST_F(PresetCommands, BrokenEntryIsFixedWithOneMessage) {
    MixerState record{};
    // The table has clients 0 to 3, so 4 is the first value out of range. The route is dropped,
    // which leaves the capture count set on the next line without a source; the written record is
    // all zeros, so that count goes too.
    record.routes[3][0] = {1, 0, 4, 0, 1, 0, 0};  // target client 4
    record.routes[2][1].captureRouted = 1;
    dialogs.answer = presetFile("broken");
    writeBytes(dialogs.answer, &record, sizeof record);

    makeCommands(editor).loadPreset();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], juce::String(RoutingPresetCommands::kInconsistentTitle) + ": " +
                                       RoutingPresetCommands::kInconsistentText);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(Bytes(written[1]), juce::MemoryBlock(792, true));  // nothing left to draw
    EXPECT_TRUE(editor.connections().empty());
}

// Validate repairs the record in place and returns whether it was already in order: false on the
// first call, true on the second, once the bad field is zero.
TEST(PresetValidation, FixesEveryBrokenFieldAndOnlyThose) {
    struct Case {
        const char* name;
        size_t offset;  // inside the entry
        uint32_t value;
        bool clearsRouted;
    };
    // The values sit at the edges: 0x80000000 is the most negative signed number, client 4 and
    // channel 6 are the first past 0 to 3 and 0 to 5. A bad target also clears the routed flag,
    // since a target reset to 0 would otherwise name a real destination that the file never asked
    // for.
    const Case cases[] = {{"negative capture", 4, 0x80000000u, false},
                          {"negative reserved", 0x0C, 0xFFFFFFFFu, false},
                          {"negative exclusive", 0x14, 0xFFFFFFFEu, false},
                          {"target client 4", 0x08, 4, true},
                          {"target channel 6", 0x10, 6, true}};
    for (const auto& c : cases) {
        MixerState record{};
        record.routes[1][5].playbackRouted = 1;
        record.routes[1][5].reserved18 = 0xFFFFFFFFu;  // never checked
        // The table addresses a field by its byte offset in the entry, so one loop serves them
        // all; it also ties the test to the layout of the entry on disk.
        std::memcpy(reinterpret_cast<char*>(&record.routes[1][5]) + c.offset, &c.value, 4);
        EXPECT_FALSE(preset::Validate(record)) << c.name;
        uint32_t fixed;
        std::memcpy(&fixed, reinterpret_cast<char*>(&record.routes[1][5]) + c.offset, 4);
        EXPECT_EQ(fixed, 0u) << c.name;
        EXPECT_EQ(record.routes[1][5].playbackRouted, c.clearsRouted ? 0u : 1u) << c.name;
        EXPECT_EQ(record.routes[1][5].reserved18, 0xFFFFFFFFu) << c.name;
        EXPECT_TRUE(preset::Validate(record)) << c.name;
    }
}

TEST_F(PresetCommands, BytesOutsideTheRoutingFieldsNeverReachTheDevice) {
    MixerState record = RandomRouting(4);
    // These four fields lie outside the routing and are given non-zero values, so any of them
    // leaking into the write would show in the byte comparison.
    record.sampleRate = 96000;
    record.outputAttenuation[0] = 45;
    record.inputLoop = 7;
    record.reserved5C = 0xABCDEF;
    dialogs.answer = presetFile("extra");
    writeBytes(dialogs.answer, &record, sizeof record);

    makeCommands(editor).loadPreset();

    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(Bytes(written[1]), Bytes(preset::RoutingOnly(record)));
    EXPECT_TRUE(RoutingEquals(editor.record(), record));
}

TEST_F(PresetCommands, RandomRoutingSurvivesSaveAndLoad) {
    for (unsigned seed = 10; seed < 30; ++seed) {
        const MixerState routing = RandomRouting(seed);
        editor.loadFromState(routing);
        ASSERT_TRUE(RoutingEquals(editor.record(), routing)) << "seed " << seed;
        dialogs.answer = presetFile("seed" + juce::String(seed));
        makeCommands(editor).savePreset();

        // A new editor that has never seen the routing, so what it shows afterwards can have come
        // only from the file.
        RouteMeshDialog other;
        written.clear();
        makeCommands(other).loadPreset();
        EXPECT_TRUE(RoutingEquals(other.record(), routing)) << "seed " << seed;
        ASSERT_EQ(written.size(), 2u);
        EXPECT_EQ(Bytes(written[1]), Bytes(preset::RoutingOnly(routing))) << "seed " << seed;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PresetCommands, InputSettingsKeepTheLoopKeyWithoutALoopbackEditor) {
    settings::SaveInputSettings(settingsFile, 2, true, -1);
    // Passing no value for the loop leaves the stored key alone, while the other two settings are
    // overwritten; the -1 from the first call must survive unchanged.
    settings::SaveInputSettings(settingsFile, 1, false, std::nullopt);
    const auto read = settings::ReadInputSettings(settingsFile);
    EXPECT_EQ(read.inputSelect, 1);
    EXPECT_FALSE(read.phantomPower);
    EXPECT_TRUE(read.inputLoop);  // -1 reads as on
    EXPECT_EQ(settingsFile.getIntValue(settings::kInputLoop), -1);
}

TEST(PanelSettings, OptionsNameTheFileInThePanelFolder) {
    const juce::File userData("/tmp/pellor-settings-test");
    const auto options = settings::MakeOptions(userData);
    EXPECT_EQ(options.getDefaultFile(), userData.getChildFile("Pellor p3").getChildFile("Pellor p3.settings"));
    EXPECT_EQ(options.storageFormat, juce::PropertiesFile::storeAsXML);
    EXPECT_EQ(options.millisecondsBeforeSaving, 3000);
}

// The settings text the framework's reader is given: exactly the shape the framework writes.
TEST(PanelSettings, OnlyTextOfTheShapeTheFrameworkWritesIsRead) {
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n";
    // Inserts the text as it is, without escaping, so a case can place a malformed value inside an
    // otherwise correct element.
    const auto value = [](std::string name, std::string val) {
        return "  <VALUE name=\"" + name + "\" val=\"" + val + "\"/>\n";
    };
    const auto file = [&](std::string values) { return header + "<PROPERTIES>\n" + values + "</PROPERTIES>\n"; };
    // Each unreadable case departs from the accepted shape in one main respect. The bounds are
    // exact: reference 1114111 is the last Unicode code point and 1114112 the first past it. The
    // case with a zero byte passes its length, as a plain literal would end at that byte. The cut
    // at 70 falls after the 40 characters of the header, 13 of the opening tag and 17 of the
    // element, just behind its name attribute.
    const struct {
        const char* name;
        std::string text;
        bool readable;
    } cases[] = {
        {"as saved", file(value("input_select", "1") + value("WindowPosition", "449 295 382 435")), true},
        {"no keys", header + "<PROPERTIES/>\n", true},
        {"Windows line ends", header + "<PROPERTIES>\r\n" + value("input_loop", "-1") + "</PROPERTIES>\r\n", true},
        {"a long attribute on a line of its own",
         file("  <VALUE name=\"LastRMSettingsFilePath\"\n         val=\"/home/someone/a long folder/presets\"/>\n"), true},
        {"references", file(value("LastRMSettingsFilePath", "/tmp/a &amp; b &lt;&gt; &quot;caf&#233;&quot; &#1114111;")),
         true},
        {"raw non-ASCII", file(value("LastRMSettingsFilePath", "/tmp/caf\xc3\xa9")), false},
        {"malformed UTF-8", header + "<PROPERTIES>\xff\xff" + value("a", "1") + "</PROPERTIES>\n", false},
        {"a zero byte", file(value("a", std::string("1\0", 2))), false},
        {"a reference to zero", file(value("a", "&#0;")), false},
        {"a reference past Unicode", file(value("a", "&#1114112;")), false},
        {"a reference without its end", file(value("a", "&#12")), false},
        {"an unknown entity", file(value("a", "&nbsp;")), false},
        {"a bare ampersand", file(value("a", "a & b")), false},
        {"an angle bracket in a value", file(value("a", "<b>")), false},
        {"a comment", file("  <!-- edited -->\n" + value("a", "1")), false},
        {"a child element", file("  <VALUE name=\"a\"><X/></VALUE>\n"), false},
        {"attributes swapped", file("  <VALUE val=\"1\" name=\"a\"/>\n"), false},
        {"no space between attributes", file("  <VALUE name=\"a\"val=\"1\"/>\n"), false},
        {"cut short", file(value("a", "1")).substr(0, 70), false},
        {"text after the end", file(value("a", "1")) + "x", false},
        {"no declaration", "<PROPERTIES/>\n", false},
        {"the wrong root", header + "<SETTINGS/>\n", false},
        {"a second declaration inside",
         header + "<PROPERTIES>\n  <VALUE name=\"input_sel<?xml ?er=\"1.0\n<PROPERTe=\"input_sel\"?>\n</PROPERTIES>\n",
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(settings::IsSettingsText(c.text), c.readable) << c.name;

    // What the framework itself writes for awkward values is of that shape.
    testing::TempFolder userData;
    {
        // Quotes, an accented letter, markup characters, a tab and line ends need escaping, and
        // the repeated folder name adds 380 characters for a long line. If the writer's output
        // were refused here, the panel would set aside its own settings.
        juce::PropertiesFile written(settings::MakeOptions(userData.getFile()));
        written.setValue(settings::kLastPresetFolder, juce::String::fromUTF8("/home/\"caf\xc3\xa9\" & <co>\tA\n\r") +
                                                         juce::String::repeatedString("/a long folder name", 20));
        written.setValue(settings::kWindowPosition, "fs 0 0 1280 1024");
        written.setValue("empty", "");
        ASSERT_TRUE(written.save());
    }
    const auto text = settings::MakeOptions(userData.getFile()).getDefaultFile().loadFileAsString();
    EXPECT_TRUE(settings::IsSettingsText(text.toStdString())) << text;
}

// A settings file of any other shape is moved aside whole before it is opened (replacing an
// older one), so the panel starts from its defaults; an empty or well-formed file stays.
TEST(PanelSettings, AnUnreadableFileIsSetAsideWholeAndTheDefaultsApply) {
    const std::string saved = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PROPERTIES>\n  "
                              "<VALUE name=\"input_select\" val=\"2\"/>\n</PROPERTIES>\n";
    const struct {
        const char* name;
        std::string bytes;
        bool setAside;
    } cases[] = {
        {"saved by the panel", saved, false},
        {"no bytes", "", false},
        {"malformed", "<?xml \xff\xff\xff" + saved, true},
        {"over 1 MiB", saved + std::string((1 << 20) + 1, ' '), true},
    };
    for (const auto& c : cases) {
        testing::TempFolder userData;
        const auto file = settings::MakeOptions(userData.getFile()).getDefaultFile();
        // The suffix is appended to the full name, after the existing extension, so the copy stays
        // next to the file it came from.
        const juce::File aside(file.getFullPathName() + ".unreadable");
        ASSERT_TRUE(file.getParentDirectory().createDirectory());
        // An older copy is already there, so the cases that move a file also prove that it gets
        // replaced.
        ASSERT_TRUE(aside.replaceWithText("an older unreadable file"));
        // The empty file needs create(), because replaceWithData with zero bytes deletes the file
        // instead of leaving an empty one.
        ASSERT_TRUE(c.bytes.empty() ? file.create().wasOk() : file.replaceWithData(c.bytes.data(), c.bytes.size()));

        EXPECT_EQ(settings::SetAsideUnreadable(file), c.setAside) << c.name;
        // Whichever file should hold the bytes now must hold them complete and unaltered,
        // including the one larger than 1 MiB.
        const juce::File& kept = c.setAside ? aside : file;
        juce::MemoryBlock bytes;
        ASSERT_TRUE(kept.loadFileAsData(bytes)) << c.name;
        EXPECT_TRUE(bytes.matches(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_EQ(file.exists(), !c.setAside) << c.name;

        juce::PropertiesFile opened(settings::MakeOptions(userData.getFile()));
        // Opened after the check, in the order the panel needs. The saved file gives input 2; a
        // file set aside or empty gives the default 0.
        EXPECT_EQ(settings::ReadInputSettings(opened).inputSelect, c.setAside || c.bytes.empty() ? 0 : 2) << c.name;
    }
    // A missing file is not an error: nothing is moved and the answer is false.
    EXPECT_FALSE(settings::SetAsideUnreadable(juce::File("/nonexistent/Pellor p3.settings")));
}

}  // namespace
}  // namespace pellor::panel
