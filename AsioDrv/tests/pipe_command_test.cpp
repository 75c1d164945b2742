// What the command pipe accepts from the panel, record by record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AsioDrv/command_pipe.h"

namespace {

using asiodrv::PipeAction;

// One row is the text at the start of a record, the length the parser is told, and the action and
// value it must return.
struct Case {
    const char* text;
    size_t length;  // bytes written
    PipeAction action;
    uint32_t value;
};

TEST(PipeCommand, AcceptsOnlyTheRatesAndBufferSizesTheDriverKnows) {
    const Case cases[] = {
        {"sr44100", 20, PipeAction::SampleRate, 44100},
        {"sr192000", 20, PipeAction::SampleRate, 192000},
        {"sr48000.7", 20, PipeAction::SampleRate, 48000},  // read as a C decimal: the integer part
        {"sr  96000", 20, PipeAction::SampleRate, 96000},  // leading blanks
        {"sr50000", 20, PipeAction::Ignore, 0},
        {"sr-44100", 20, PipeAction::Ignore, 0},
        {"lc2048", 20, PipeAction::BufferSize, 2048},
        {"lc32", 20, PipeAction::BufferSize, 32},
        {"lc128", 20, PipeAction::BufferSize, 128},
        {"lc100", 20, PipeAction::Ignore, 0},  // not a power of two
        {"lc16", 20, PipeAction::Ignore, 0},
        {"lc4096", 20, PipeAction::Ignore, 0},
        {"lc128", 19, PipeAction::Ignore, 0},  // a short record
        {"xy128", 20, PipeAction::Ignore, 0},
        {"END", 20, PipeAction::End, 0},
        {"", 20, PipeAction::Ignore, 0},
    };
    for (const Case& c : cases) {
        // Zero filling ends each row's text inside the record: after "lc128" the bytes 5 to 19 are
        // zero.
        uint8_t record[20] = {};
        std::memcpy(record, c.text, std::strlen(c.text));
        // The two "lc128" rows pass identical bytes, so only the length, 20 or 19, decides between
        // BufferSize and Ignore.
        const asiodrv::PipeCommand command = asiodrv::parsePipeCommand(record, c.length);
        EXPECT_EQ(command.action, c.action) << c.text << " (" << c.length << " bytes)";
        EXPECT_EQ(command.value, c.value) << c.text;
    }
}

TEST(PipeCommand, TheEndRecordCarriesTheServersKey) {
    uint8_t record[20];
    // The record starts uninitialised, so the parse relies on makeEndRecord to write each byte
    // that the parser reads.
    asiodrv::makeEndRecord(0x0123456789ABCDEFull, record);
    const asiodrv::PipeCommand command = asiodrv::parsePipeCommand(record, sizeof(record));
    EXPECT_EQ(command.action, PipeAction::End);
    // The eight bytes of the key all differ, so a swapped, lost or truncated byte would change the
    // result.
    EXPECT_EQ(command.endKey, 0x0123456789ABCDEFull);
}

TEST(PipeCommand, AnArgumentFillingTheRecordIsReadWithinIt) {
    uint8_t record[20];
    // No zero byte is left in the record, so the parser must stop at the length and not look for a
    // terminator. The 18 digits after "lc" form a number far beyond the accepted sizes.
    std::memset(record, '1', sizeof(record));
    record[0] = 'l';
    record[1] = 'c';
    EXPECT_EQ(asiodrv::parsePipeCommand(record, sizeof(record)).action, PipeAction::Ignore);
}

}  // namespace
