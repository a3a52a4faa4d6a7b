#pragma once
// A file that appears whole or not at all. What is written goes to a new temporary file in the
// target's folder; Commit checks every write, syncs the data to the disk, closes the file and
// renames it over the target, so a reader never sees half a file and a failed write (a full
// disk, a file-size limit) leaves the old file as it was. A target that exists and is not a
// regular file (a device, a pipe, a directory) is refused rather than replaced: renaming over
// /dev/full would swap the device for a plain file. A symbolic link is followed, so the file it
// points to is the one replaced, and a replaced file keeps its permissions.
//
//   Engine::AtomicFile file("trace.jsonl");
//   file.Stream() << line;
//   file.Commit();  // or, when the object goes uncommitted, the temporary file is removed
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Engine {

class AtomicFile {
public:
    // Why the file could not be written: the reason alone ("No space left on device"), for the
    // caller to put after the name it knows the file by.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Creates the temporary file beside `target`; throws Error when the target is not a regular
    // file or its folder does not take a new file.
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    std::ostream& Stream();
    // Puts the file in place; throws Error, and removes the temporary file, when any write before
    // it failed or the file cannot be synced, closed or renamed.
    void Commit();

    // The file `target` names once symbolic links are followed: the one that gets replaced.
    static std::filesystem::path Resolve(const std::filesystem::path& target);
    // Why `target` may not be replaced ("is a directory", "is not a regular file"), or empty.
    static std::string RefusalOf(const std::filesystem::path& target);

private:
    class Descriptor;

    [[noreturn]] void Fail(const std::string& reason);
    void Discard();

    std::filesystem::path _target;
    std::filesystem::path _temporary;
    std::unique_ptr<Descriptor> _file;
    std::unique_ptr<std::ostream> _stream;
};

}  // namespace Engine
