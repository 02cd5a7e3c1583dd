/*
 * Pulls single entries out of a zip archive into memory through libzip. Opening a path replaces
 * the archive held so far, and each extraction then reads one entry in chunks.
 */
#include "files/ZipReader.h"

#include <zip.h>

#include <array>

namespace {

constexpr std::size_t LargestEntry = std::size_t{512} << 20;
constexpr std::size_t ChunkSize = 32768;

} // namespace

void ZipReader::Discard::operator()(zip* archive) const
{
    zip_discard(archive);
}

bool ZipReader::open(const std::string& path)
{
    m_archive.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    return m_archive != nullptr;
}

bool ZipReader::extract(const std::string& name, std::string& bytes)
{
    if (!m_archive)
        return false;
    // The name is matched without regard to case.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen(m_archive.get(), name.c_str(), ZIP_FL_NOCASE), zip_fclose);
    if (!entry)
        return false;

    // Reading to the very end is what makes libzip verify the checksum.
    std::string content;
    std::array<char, ChunkSize> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        // A negative count is a read error. The size is tested before the append, so content can
        // pass 512 MiB by up to one chunk.
        if (count < 0 || content.size() > LargestEntry)
            return false;
        content.append(chunk.data(), count);
    }
    bytes = std::move(content);
    return true;
}
