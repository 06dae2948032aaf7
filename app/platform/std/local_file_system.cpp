/*
 * Carries out file operations on the local disk and turns their failures into FileSystemError with
 * the path in the text. The plain queries isFile() and isDirectory() answer false instead. Writes
 * are flushed to the disk before they return, and syncDirectory() does the same for a folder's
 * entries where the platform allows it. Renames and removals go through retried(), which repeats
 * them on Windows only.
 */
#include "platform/std/local_file_system.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "support/paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace snoopwick {
namespace {

[[noreturn]] void fail(const std::string& what, const FileSystem::Path& path) {
    throw FileSystemError(what + " " + paths::toUtf8(path));
}

// On Windows an indexer, a virus scanner or a sound that is still closing may hold a file for a
// moment, and a deleted file's name lingers until its last handle closes: try a few times there.
// Elsewhere a failure is final at once. `attempt` reports a failure in the error code it gets.
bool retried(const std::function<void(std::error_code&)>& attempt) {
#ifdef _WIN32
    constexpr int kAttempts = 5;
#else
    constexpr int kAttempts = 1;
#endif
    // The wait grows with each try: with five attempts it is 50, 100, 150 and 200 ms, half a
    // second in all, on the calling thread. With one attempt the loop returns before it sleeps.
    for (int tried = 1;; ++tried) {
        std::error_code error;
        attempt(error);
        if (!error) return true;
        if (tried == kAttempts) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * tried));
    }
}

#ifdef _WIN32
void writeFlushed(const FileSystem::Path& path, std::string_view bytes) {
    // Share mode 0 keeps others from opening the file during the write. An existing file is
    // emptied first, so a failure later on can leave it incomplete.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) fail("Could not create", path);
    DWORD written = 0;
    // The cast cuts a size that needs more than 32 bits; written then differs from bytes.size()
    // and the call fails instead of reporting a short file as complete.
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                              nullptr) &&
                    written == bytes.size() && FlushFileBuffers(file);
    CloseHandle(file);
    if (!ok) fail("Could not write", path);
}
#else
void writeFlushed(const FileSystem::Path& path, std::string_view bytes) {
    // O_TRUNC empties an existing file at once, so its old content is gone even if the write
    // fails.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("Could not create", path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
        // 6 from offset 4.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            ::close(fd);
            fail("Could not write", path);
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the sync failed.
    if (::close(fd) != 0 || !synced) fail("Could not flush", path);
}
#endif

}  // namespace

bool LocalFileSystem::isFile(const Path& path) const {
    // A missing file, or one that cannot be examined, gives false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool LocalFileSystem::isDirectory(const Path& path) const {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::string LocalFileSystem::readFile(const Path& path) const {
    // Opening at the end makes tellg() give the size, so the string is allocated once; reading
    // then starts again from 0.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) fail("Could not open", path);
    const std::streamoff size = in.tellg();
    if (size < 0) fail("Could not read", path);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // The whole size must arrive: a file that shrank since it was measured fails here. An empty
    // file asks for 0 bytes and gives an empty string.
    if (!in.read(bytes.data(), size)) fail("Could not read", path);
    return bytes;
}

void LocalFileSystem::writeFile(const Path& path, std::string_view bytes) { writeFlushed(path, bytes); }

void LocalFileSystem::rename(const Path& from, const Path& to) {
    if (!retried([&](std::error_code& error) { std::filesystem::rename(from, to, error); }))
        fail("Could not rename " + paths::toUtf8(from) + " to", to);
}

void LocalFileSystem::createDirectories(const Path& path) {
    std::error_code error;
    // Folders that already exist are no error, so repeating the call is harmless.
    std::filesystem::create_directories(path, error);
    if (error) fail("Could not create the folder", path);
}

void LocalFileSystem::removeFile(const Path& path) {
    // A file that is already gone sets no error, so removing it succeeds.
    if (!retried([&](std::error_code& error) { std::filesystem::remove(path, error); }))
        fail("Could not remove", path);
}

void LocalFileSystem::removeRecursive(const Path& path) {
    // A repeated try goes on with whatever the one before left; after the last failure the folder
    // may be partly emptied.
    if (!retried([&](std::error_code& error) { std::filesystem::remove_all(path, error); }))
        fail("Could not remove the folder", path);
}

std::vector<std::string> LocalFileSystem::list(const Path& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // increment() takes the error code because ++ would throw the library's own exception. The
    // order of the names is unspecified, and "." and ".." are not among them.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(paths::toUtf8(it->path().filename()));
    }
    // An error midway discards the names found so far, so a caller never gets a partial list.
    if (error) fail("Could not list", folder);
    return names;
}

void LocalFileSystem::syncDirectory(const Path& folder) {
#ifdef _WIN32
    (void)folder;  // NTFS makes renames durable through its journal; folders cannot be flushed.
#else
    // Syncing a file does not cover its name in the folder, so after a rename or a new file the
    // folder needs a sync of its own.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("Could not open the folder", folder);
    // The result is kept until the descriptor is closed, because fail() throws.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) fail("Could not flush the folder", folder);
#endif
}

}  // namespace snoopwick
