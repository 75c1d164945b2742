// The single-instance channel in a folder of the test's own: who is first, what a later start
// passes on, the modes of what it creates, and the folders and peers it refuses.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "panel/instance/instance_channel.h"

namespace pellor::panel {
namespace {

class InstanceRule : public ::testing::Test {
protected:
    InstanceRule()
        : folder(std::filesystem::temp_directory_path() / ("pellor-instance-" + std::to_string(::getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder);
    }
    ~InstanceRule() override { std::filesystem::remove_all(folder); }

    // Serves `first` and collects what arrives.
    void serve(InstanceChannel& first) {
        first.serve([this](const std::string& line) {
            std::lock_guard lock(mutex);
            received.push_back(line);
            arrived.notify_all();
        });
    }
    std::vector<std::string> waitFor(size_t count) {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(5), [&] { return received.size() >= count; });
        return received;
    }
    static mode_t ModeOf(const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }

    std::filesystem::path folder;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> received;
};

TEST_F(InstanceRule, LaterStartsPassTheirWholeCommandLinesToTheFirst) {
    InstanceChannel first(folder.string());
    ASSERT_EQ(first.claim(""), InstanceChannel::Role::first) << first.error();
    serve(first);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(first.socketPath()), 0600u);

    const std::vector<std::string> lines = {"", "/shutdown", "\" /default\"", std::string(4096, 'x')};
    for (const auto& line : lines) {
        InstanceChannel later(folder.string());
        EXPECT_EQ(later.claim(line), InstanceChannel::Role::forwarded) << later.error();
    }
    EXPECT_EQ(waitFor(lines.size()), lines);

    InstanceChannel tooLong(folder.string());
    EXPECT_EQ(tooLong.claim(std::string(4097, 'x')), InstanceChannel::Role::failed);
}

TEST_F(InstanceRule, ASocketLeftBehindDoesNotBlockTheNextStart) {
    {
        InstanceChannel first(folder.string());
        ASSERT_EQ(first.claim(""), InstanceChannel::Role::first);
    }
    // What a crash leaves: a bound socket file that nobody listens on.
    const auto stale = folder / "Pellorp3Pan.socket";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, stale.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);

    InstanceChannel next(folder.string());
    ASSERT_EQ(next.claim(""), InstanceChannel::Role::first) << next.error();
    serve(next);
    InstanceChannel later(folder.string());
    EXPECT_EQ(later.claim("/shutdown"), InstanceChannel::Role::forwarded) << later.error();
    EXPECT_EQ(waitFor(1), std::vector<std::string>{"/shutdown"});
}

TEST_F(InstanceRule, AFirstInstanceThatDoesNotAnswerFailsTheLaterStart) {
    InstanceChannel silent(folder.string());
    ASSERT_EQ(silent.claim(""), InstanceChannel::Role::first);  // holds the rule, serves nobody
    InstanceChannel later(folder.string());
    EXPECT_EQ(later.claim("/init", 200), InstanceChannel::Role::failed);
    EXPECT_FALSE(later.error().empty());
}

TEST_F(InstanceRule, AFolderOthersMayEnterIsRefused) {
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    InstanceChannel channel(folder.string());
    EXPECT_EQ(channel.claim(""), InstanceChannel::Role::failed);
    EXPECT_NE(channel.error().find("not private"), std::string::npos) << channel.error();
    EXPECT_FALSE(std::filesystem::exists(folder / "Pellorp3Pan.socket"));
}

}  // namespace
}  // namespace pellor::panel
