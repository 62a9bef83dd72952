/*
 * Reads, replaces, renames and lists files by path. Replace runs WriteAndSync on a sibling and
 * then Rename, which ends by syncing the folder. The system calls that make up this chain go
 * through Step, which asks s_FaultInjector first and then lets Checked make the call. Read uses
 * Checked directly, so an injected fault never reaches it.
 */
#include "engine/platform/Files.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Descriptor.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine::Files
{
namespace
{
namespace Fs = std::filesystem;

constexpr std::size_t s_ReadSize = 16 * 1024;

std::function<int(std::string_view)> s_FaultInjector;

[[noreturn]] void Fail(int error, std::string_view call, const std::string& path)
{
    throw std::system_error(error, std::generic_category(), fmt::format("{}: cannot {}", path, call));
}

// Makes a system call, and again if a signal interrupts it.
template <class Call>
auto Checked(std::string_view name, const std::string& path, Call call)
{
    // The call must return a negative number and set errno when it fails. Zero is a success, which
    // Read needs in order to see the end of a file.
    while (true)
    {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            Fail(errno, name, path);
    }
}

// A call on which a file's survival depends.
template <class Call>
auto Step(std::string_view name, const std::string& path, Call call)
{
    // An injected error is thrown before the call is made, so the disk stays as the previous step
    // left it.
    if (const int error = s_FaultInjector ? s_FaultInjector(name) : 0)
        Fail(error, name, path);
    return Checked(name, path, call);
}

void WriteAndSync(const std::string& path, std::string_view content)
{
    Descriptor file(
        Step("open", path, [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); }));
    // One write may take only part of the content: if 6 bytes of 10 are taken, the next round
    // offers the other 4. Empty content skips the loop and leaves an empty file.
    while (!content.empty())
        content.remove_prefix(
            Step("write", path, [&] { return write(file.Number(), content.data(), content.size()); }));
    // This has to come before the rename, or a crash could leave the new name on content that
    // never reached the disk.
    Step("fsync", path, [&] { return fsync(file.Number()); });
    // Release empties the holder first, so its destructor does not close the same number again.
    Step("close", path, [&] { return close(file.Release()); });
}

void SyncFolderOf(const std::string& path)
{
    // Made absolute because a bare name such as "save" has an empty parent path, which cannot be
    // opened.
    const std::string folder = Fs::absolute(path).parent_path();
    const Descriptor file(Step("open", folder, [&] { return open(folder.c_str(), O_RDONLY | O_CLOEXEC); }));
    // Some file systems have no way to sync a folder, and say so with EINVAL.
    Step("fsync", folder, [&] { return fsync(file.Number()) == 0 || errno == EINVAL ? 0 : -1; });
}
}

bool Exists(const std::string& path)
{
    std::error_code error;
    // A missing path also sets the error, but its status is known, so the status decides and not
    // the error.
    const Fs::file_status status = Fs::status(path, error);
    // A file that cannot be looked at may well be there, and must not be taken for absent and written over.
    if (!Fs::status_known(status))
        Fail(error.value(), "stat", path);
    return Fs::exists(status);
}

std::string Read(const std::string& path)
{
    const Descriptor file(Checked("open", path, [&] { return open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    std::string content;
    char buffer[s_ReadSize];
    while (const auto count = Checked("read", path, [&] { return read(file.Number(), buffer, sizeof buffer); }))
        content.append(buffer, count);
    return content;
}

void Replace(const std::string& path, std::string_view content)
{
    const std::string sibling = path + ".new";
    try
    {
        WriteAndSync(sibling, content);
        Rename(sibling, path);
    }
    catch (const std::system_error&)
    {
        // If only the folder sync failed, the sibling has already been renamed and this removes
        // nothing.
        unlink(sibling.c_str());
        throw;
    }
}

void Rename(const std::string& from, const std::string& to)
{
    Step("rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
    SyncFolderOf(to);
}

void MakeFolder(const std::string& path)
{
    std::error_code error;
    Fs::create_directories(path, error);
    if (error)
        Fail(error.value(), "make the folder", path);
}

std::vector<std::string> List(const std::string& folder, std::string_view ending)
{
    std::vector<std::string> paths;
    if (!Exists(folder))
        return paths;
    for (const Fs::directory_entry& entry : Fs::recursive_directory_iterator(folder))
    {
        if (entry.path().native().ends_with(ending) && entry.is_regular_file())
            paths.push_back(entry.path());
    }
    // Directories are walked in no particular order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::string Stem(const std::string& path)
{
    // Only the last extension goes: "a/b.tar.gz" gives "b.tar".
    return Fs::path(path).stem();
}

Index ListByStem(const std::string& folder, std::string_view ending)
{
    Index paths;
    // The paths come sorted, so of "a/x.png" and "b/x.png" the error names the second and mentions
    // the first.
    for (const std::string& path : List(folder, ending))
        if (const auto [other, isNew] = paths.emplace(Stem(path), path); !isNew)
            throw ContentError(path, "has the same name as " + other->second);
    return paths;
}

void SetFaultInjector(std::function<int(std::string_view call)> injector)
{
    s_FaultInjector = std::move(injector);
}
}
