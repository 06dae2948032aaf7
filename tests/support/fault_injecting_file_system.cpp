/*
 * Keeps a tree of files and folders in one map and one set, keyed by normalized path text, so what
 * a folder holds is found by comparing prefixes. A modifying call passes through change() before
 * it edits anything, which counts it and may throw, so an injected failure leaves that step
 * undone. Only then come the checks for held files and for missing or blocking folders. Reads are
 * not counted and go on working after a simulated crash.
 */
#include "support/fault_injecting_file_system.h"

#include <algorithm>
#include <vector>

namespace snoopwick::testing {
namespace {

// Compares whole path parts: "/packs/a" is below "/packs", but "/packs2" is not, and neither is
// "/packs" itself. The root needs its own case because its one character is already the separator.
bool isBelow(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           (folder == "/" || path[folder.size()] == '/');
}

// Gives "/a" for "/a/b". For "/a" the cut would leave empty text, so the root is named outright.
// The path must contain a slash.
std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string FaultInjectingFileSystem::key(const Path& path) {
    std::string text = path.lexically_normal().generic_string();
    // lexically_normal keeps a trailing slash, so "/a/./b/" becomes "/a/b/" and would not match
    // the stored "/a/b". The root keeps its slash.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

void FaultInjectingFileSystem::change(const Path& path) {
    // A change that throws still uses up its number. With 4 changes made, failChange(1) hits the
    // 5th and the 6th succeeds, while crashAfter(2) lets the 5th and 6th through and stops each
    // one from the 7th on.
    ++changes_;
    if (crashAfter_ && changes_ > *crashAfter_) throw SimulatedCrash{};
    if (failAt_ && changes_ == *failAt_)
        throw FileSystemError("Simulated failure at " + path.string());
}

void FaultInjectingFileSystem::refuseIfHeld(const std::string& path) const {
    for (const std::string& file : held_) {
        // Holding "/p/a/x" blocks both that file and the folder "/p/a" around it, but not its
        // neighbour "/p/a/y".
        if (file == path || isBelow(file, path)) throw FileSystemError("In use: " + file);
    }
}

bool FaultInjectingFileSystem::isFile(const Path& path) const {
    return files_.contains(key(path));
}

bool FaultInjectingFileSystem::isDirectory(const Path& path) const {
    return directories_.contains(key(path));
}

std::string FaultInjectingFileSystem::readFile(const Path& path) const {
    const auto it = files_.find(key(path));
    if (it == files_.end()) throw FileSystemError("No file " + path.string());
    return it->second;
}

void FaultInjectingFileSystem::writeFile(const Path& path, std::string_view bytes) {
    change(path);
    const std::string k = key(path);
    // The parent folder must exist already, since a write creates none. An existing file is
    // replaced whole.
    if (!directories_.contains(parentOf(k)) || directories_.contains(k))
        throw FileSystemError("Cannot write " + k);
    files_[k] = std::string(bytes);
}

void FaultInjectingFileSystem::rename(const Path& from, const Path& to) {
    change(from);
    const std::string source = key(from);
    refuseIfHeld(source);
    const std::string target = key(to);
    if (!directories_.contains(parentOf(target))) throw FileSystemError("No folder for " + target);
    if (const auto file = files_.find(source); file != files_.end()) {
        if (directories_.contains(target))
            throw FileSystemError("A folder is in the way: " + target);
        // The bytes are taken out first because erase ends the iterator's life. Erasing before
        // inserting also keeps the file when source and target are the same.
        std::string bytes = std::move(file->second);
        files_.erase(file);
        files_[target] = std::move(bytes);
        return;
    }
    if (!directories_.contains(source)) throw FileSystemError("Nothing to rename: " + source);
    // An empty folder at the target may be replaced, as POSIX rename allows; a filled one may not.
    if (files_.contains(target) || (directories_.contains(target) && !isEmptyDirectory(target)))
        throw FileSystemError("Something is in the way: " + target);
    // Moved entries gather in a separate map, so the loop does not meet the ones it has just
    // renamed. From "/a" to "/b", the file "/a/x/1" keeps its tail "/x/1" and becomes "/b/x/1".
    std::map<std::string, std::string> movedFiles;
    for (auto it = files_.begin(); it != files_.end();) {
        if (isBelow(it->first, source)) {
            movedFiles[target + it->first.substr(source.size())] = std::move(it->second);
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
    std::set<std::string> movedFolders{target};
    for (auto it = directories_.begin(); it != directories_.end();) {
        if (*it == source || isBelow(*it, source)) {
            movedFolders.insert(target + it->substr(source.size()));
            it = directories_.erase(it);
        } else {
            ++it;
        }
    }
    // merge skips keys that exist already, which does no harm when an empty target folder was
    // there before.
    files_.merge(movedFiles);
    directories_.merge(movedFolders);
}

void FaultInjectingFileSystem::createDirectories(const Path& path) {
    change(path);
    // Climbs from the deepest folder to the root, adding those that are missing, all as one
    // change: "/a/b/c" adds "/a/b/c", "/a/b" and "/a".
    for (std::string k = key(path); k != "/"; k = parentOf(k)) {
        if (files_.contains(k)) throw FileSystemError("A file is in the way: " + k);
        directories_.insert(k);
    }
}

void FaultInjectingFileSystem::removeFile(const Path& path) {
    change(path);
    refuseIfHeld(key(path));
    // A missing file is no error, but the attempt has been counted.
    files_.erase(key(path));
}

void FaultInjectingFileSystem::removeRecursive(const Path& path) {
    const std::string folder = key(path);
    // A missing folder returns before change(), so it costs no change and cannot fail.
    if (!directories_.contains(folder)) return;
    // One change per file and folder, files in reverse name order, then folders deepest first.
    std::vector<std::string> doomedFiles;
    for (const auto& [name, bytes] : files_) {
        if (isBelow(name, folder)) doomedFiles.push_back(name);
    }
    // As on Windows, the files before a held one are gone when the removal stops at it.
    for (auto it = doomedFiles.rbegin(); it != doomedFiles.rend(); ++it) {
        change(*it);
        refuseIfHeld(*it);
        files_.erase(*it);
    }
    std::vector<std::string> doomedFolders;
    for (const std::string& name : directories_) {
        if (name == folder || isBelow(name, folder)) doomedFolders.push_back(name);
    }
    // A folder's name is longer than its parent's, so ordering by length alone removes children
    // before parents.
    std::sort(doomedFolders.begin(), doomedFolders.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& name : doomedFolders) {
        change(name);
        directories_.erase(name);
    }
}

std::vector<std::string> FaultInjectingFileSystem::list(const Path& folder) const {
    const std::string k = key(folder);
    if (!directories_.contains(k)) throw FileSystemError("No folder " + k);
    std::vector<std::string> names;
    const auto addChild = [&](const std::string& path) {
        // For the root, parentOf("/") is "/" again, so it is isBelow that keeps the root out of
        // its own listing.
        if (isBelow(path, k) && parentOf(path) == k)
            names.push_back(path.substr(path.rfind('/') + 1));
    };
    for (const auto& [name, bytes] : files_) addChild(name);
    for (const std::string& name : directories_) addChild(name);
    return names;
}

void FaultInjectingFileSystem::syncDirectory(const Path& folder) {
    // There is nothing to flush in memory; the count alone lets a test fail or crash at this step.
    change(folder);
}

bool FaultInjectingFileSystem::isEmptyDirectory(const std::string& folder) const {
    const auto below = [&](const std::string& path) { return isBelow(path, folder); };
    return std::none_of(files_.begin(), files_.end(),
                        [&](const auto& f) { return below(f.first); }) &&
           std::none_of(directories_.begin(), directories_.end(), below);
}

}  // namespace snoopwick::testing
