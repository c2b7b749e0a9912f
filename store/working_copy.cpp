#include "working_copy.h"

#include "store_error.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace store {
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char *kSeparator = "\\";
#else
constexpr const char *kSeparator = "/";
#endif

std::FILE *openExclusive(const fs::path &path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wbx");
#else
    return std::fopen(path.c_str(), "wbx");
#endif
}

std::string systemMessage(int error) { return std::generic_category().message(error); }

// A new, uniquely named file in the same directory, so the final rename stays on one file system.
std::FILE *createSibling(const std::string &pathUtf8, fs::path &created)
{
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = toFsPath(pathUtf8 + ".part-" + std::to_string(entropy()));
        if (std::FILE *file = openExclusive(created))
            return file;
        if (errno != EEXIST)
            break;
    }
    throw StoreError(pathUtf8 + ": " + systemMessage(errno));
}

} // namespace

std::string workingCopyPath(const std::string &directoryUtf8)
{
    return directoryUtf8 + kSeparator + kWorkingCopyName;
}

fs::path toFsPath(const std::string &utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

void writeWorkingCopy(const std::string &pathUtf8, std::span<const char> bytes)
{
    fs::path part;
    std::FILE *file = createSibling(pathUtf8, part);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = errno;
    const bool flushed = std::fflush(file) == 0;
    if (written && !flushed)
        error = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && flushed && !closed)
        error = errno;

    std::error_code renameError;
    if (written && flushed && closed)
        fs::rename(part, toFsPath(pathUtf8), renameError);
    else
        renameError = std::error_code(error, std::generic_category());

    if (renameError) {
        std::error_code ignored;
        fs::remove(part, ignored);
        throw StoreError(pathUtf8 + ": " + renameError.message());
    }
}

bool workingCopyExists(const std::string &pathUtf8)
{
    std::error_code ignored;
    return fs::is_regular_file(toFsPath(pathUtf8), ignored);
}

void deleteWorkingCopy(const std::string &pathUtf8) noexcept
{
    if (!workingCopyExists(pathUtf8))
        return;
    std::error_code ignored;
    fs::remove(toFsPath(pathUtf8), ignored);
}

} // namespace store
