/*
 * Packs a list of byte strings into one message and unpacks it on the other side of a descriptor.
 * Numbers travel as 8 raw bytes in the machine's own byte order, so both ends must share it. A
 * single field "ab" takes 8 + 8 + 2 = 18 bytes.
 */
#include "app/balance/BalanceWire.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// Far above any store or game output; a length past it is a broken message, not an allocation.
constexpr std::uint64_t kMaxField = 64u << 20;
constexpr std::uint64_t kMaxFields = 16;

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // A pipe may take only part of the data, so the loop goes on from where the call stopped;
        // an interrupted call is repeated.
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // End of input counts as failure even halfway through, so a message cut short is never
        // taken as complete.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void AppendNumber(std::string& out, std::uint64_t n) { out.append(reinterpret_cast<const char*>(&n), sizeof n); }

bool ReadNumber(int fd, std::uint64_t* n) { return ReadAll(fd, reinterpret_cast<char*>(n), sizeof *n); }

}  // namespace

bool WriteFields(int fd, const std::vector<std::string>& fields) {
    std::string message;
    AppendNumber(message, fields.size());
    for (const std::string& field : fields) {
        AppendNumber(message, field.size());
        message += field;
    }
    return WriteAll(fd, message.data(), message.size());
}

// After a false return the fields may be partly filled and must not be used.
bool ReadFields(int fd, std::vector<std::string>* fields) {
    std::uint64_t count = 0;
    if (!ReadNumber(fd, &count) || count > kMaxFields) return false;
    fields->assign(static_cast<std::size_t>(count), std::string());
    for (std::string& field : *fields) {
        std::uint64_t size = 0;
        if (!ReadNumber(fd, &size) || size > kMaxField) return false;
        field.resize(static_cast<std::size_t>(size));
        if (!ReadAll(fd, field.data(), field.size())) return false;
    }
    return true;
}
