#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace tovik {

// An open POSIX file descriptor, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

    // A write may only be reported done once close has succeeded: some file systems report
    // their errors only there.
    bool Close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor < 0 || ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// "(No space left on device)": the reason of the last failed call, for failure texts.
inline std::string LastErrorReason() {
    // Appended rather than prefixed: GCC 12 at -O3 warns falsely on a literal + string.
    std::string reason = "(";
    reason += std::system_category().message(errno);
    reason += ')';
    return reason;
}

}  // namespace tovik
