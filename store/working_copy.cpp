// SPDX-License-Identifier: MPL-2.0
// The working copy on disk: its path, its name, and writing it in one step.
#include "store/working_copy.h"

#include "store/os.h"
#include "store/relative_name.h"
#include "store/store_error.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

namespace store {
namespace fs = std::filesystem;

namespace {

// The fresh file beside the working copy is named "<name>.part-<process id>-<random number>".
constexpr std::string_view kPartInfix = ".part-";

std::string systemMessage(int error) { return std::generic_category().message(error); }

std::optional<std::uint64_t> parseNumber(std::string_view digits)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The process id in a part file's name, when the name is exactly "<copy>.part-<id>-<number>".
std::optional<std::uint64_t> partWriter(const std::string &fileName, const std::string &copyName)
{
    const std::string prefix = copyName + std::string(kPartInfix);
    if (fileName.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const std::string_view rest = std::string_view(fileName).substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !parseNumber(rest.substr(dash + 1)))
        return std::nullopt;
    return parseNumber(rest.substr(0, dash));
}

// Removes the part files that a writer killed between writing and renaming left beside the
// working copy. A part file whose writer still runs, and any other file, stays.
void removeAbandonedParts(const fs::path &copy)
{
    const std::string copyName = copy.filename().string();
    const fs::path directory = copy.has_parent_path() ? copy.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<std::uint64_t> writer =
            partWriter(it->path().filename().string(), copyName);
        std::error_code ignored;
        if (writer && !processIsRunning(*writer) && it->is_regular_file(ignored) &&
            !it->is_symlink(ignored))
            fs::remove(it->path(), ignored);
    }
}

// A new, uniquely named file in the same directory, so the final rename stays on one file system.
// Its name grows from the name the copy is reached by, not from the copy's whole path: the part's
// name is longer than the copy's, and in a folder where the copy's path is as long as the system
// takes, a whole path for the part would be refused.
std::FILE *createSibling(const std::string &name, const std::string &path, fs::path &created)
{
    std::random_device entropy;
    const std::string stem =
        name + std::string(kPartInfix) + std::to_string(currentProcessId()) + '-';
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = toFsPath(stem + std::to_string(entropy()));
        if (std::FILE *file = openExclusive(created))
            return file;
        if (errno != EEXIST)
            break;
    }
    throw StoreError(path + ": " + systemMessage(errno));
}

} // namespace

std::string workingCopyPath(const std::string &directory)
{
    return directory + pathSeparator() + kWorkingCopyName;
}

WorkingCopy locateWorkingCopy(const std::string &directory)
{
    std::string path = workingCopyPath(directory);
    std::string name = nameFromCurrentDirectory(path);
    return {std::move(path), std::move(name)};
}

void writeWorkingCopy(const WorkingCopy &copy, std::span<const char> bytes)
{
    removeAbandonedParts(toFsPath(copy.name));
    fs::path part;
    std::FILE *file = createSibling(copy.name, copy.path, part);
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
        replaceFile(part, toFsPath(copy.name), renameError);
    else
        renameError = std::error_code(error, std::generic_category());

    if (renameError) {
        std::error_code ignored;
        fs::remove(part, ignored);
        throw StoreError(copy.path + ": " + renameError.message());
    }
}

bool workingCopyExists(const WorkingCopy &copy)
{
    std::error_code ignored;
    return fs::is_regular_file(toFsPath(copy.name), ignored);
}

void deleteWorkingCopy(const WorkingCopy &copy) noexcept
{
    if (!workingCopyExists(copy))
        return;
    std::error_code ignored;
    fs::remove(toFsPath(copy.name), ignored);
}

} // namespace store
