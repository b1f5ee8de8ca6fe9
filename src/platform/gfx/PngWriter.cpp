/*
 * Turns RGBA pixels into PNG bytes in memory and puts them on disk without showing a half-written
 * picture under the final name. Write encodes first, fills a new file beside the target, closes
 * it, checks the target again and only then renames over it. A failure after the temporary file
 * exists unlinks that file and leaves the old picture as it was.
 */
#include "platform/gfx/PngWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "platform/core/FileDescriptor.h"

namespace engine {

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// A fresh file beside the picture, opened only if it did not exist (never through a link
// someone left there); -1 when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
    // The temporary stays in the target's folder, so the rename never crosses file systems.
    // Process 42 writing a.png tries a.png.42.0.part, then a.png.42.1.part.
    const std::string stem = path + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + "." + std::to_string(attempt) + ".part";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a taken name is worth another attempt; any other error returns at once, with errno
        // intact for Write's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool PngWriter::CanWriteOver(const std::string& path, std::string& error) {
    struct stat info {};
    // lstat looks at a link itself, where stat would follow it and report the file behind it.
    if (::lstat(path.c_str(), &info) != 0) {
        // Nothing there yet: a new file. Any other failure shows when the picture is written.
        return true;
    }
    if (S_ISREG(info.st_mode)) return true;
    error = path + " is " + KindOf(info.st_mode) + ", not a regular file";
    return false;
}

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            bool bottomUp) {
    std::vector<std::uint8_t> out;
    // A longer buffer is accepted, a shorter one is not. The empty result is what Write takes as
    // nothing to save.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return out;
    const int stride = width * 4;
    const std::uint8_t* first = rgba.data();
    int rowStep = stride;
    if (bottomUp) {
        // Starts at the last row and steps backwards: at 2 x 3 pixels the stride is 8, so rows are
        // read from offsets 16, 8 and 0.
        first += static_cast<std::size_t>(height - 1) * stride;
        rowStep = -stride;
    }
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, first, rowStep);
    return out;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      bool bottomUp, std::string& error) {
    std::vector<std::uint8_t> png = Encode(width, height, rgba, bottomUp);
    if (png.empty()) {
        error = "no picture to write";
        return false;
    }
    std::string temporary;
    FileDescriptor file(CreateTemporary(path, temporary));
    if (!file.open()) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = file.WriteAll(png);
    // Saved at once, since later calls may change errno. A failed Close counts only when the write
    // succeeded, so the first error is the one reported.
    int failure = ok ? 0 : errno;
    if (!file.Close() && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && !CanWriteOver(path, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(failure);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
