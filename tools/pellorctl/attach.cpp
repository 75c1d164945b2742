#include "tools/pellorctl/attach.h"

#ifdef PELLORCTL_SERVICE_TRANSPORT
#include "platform/win32/remote_session.h"
#endif

namespace pellorctl {

#ifdef PELLORCTL_SERVICE_TRANSPORT

namespace {

// The session stays open while the commands run; its end ends this process on the machine.
class SessionAttachment final : public Attachment {
public:
    explicit SessionAttachment(std::unique_ptr<win32::remote::Session> session) : session_(std::move(session)) {}
    bool request(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply,
                 std::string* error) override {
        return session_->request(verb, arguments, reply, error);
    }

private:
    std::unique_ptr<win32::remote::Session> session_;
};

}  // namespace

std::unique_ptr<Attachment> Attachment::attach(const std::string& socket, std::string* error) {
    win32::remote::AttachOptions options;
    options.name = "pellorctl";
    auto session = win32::remote::Session::attach(socket, options, error);
    if (session == nullptr) return nullptr;
    return std::make_unique<SessionAttachment>(std::move(session));
}

#else

std::unique_ptr<Attachment> Attachment::attach(const std::string& socket, std::string* error) {
    *error = "this build has no service transport, so it cannot attach to the machine at " + socket;
    return nullptr;
}

#endif

}  // namespace pellorctl
