#pragma once

#include <memory>
#include <string>

struct zip;

/// Reads single entries of a zip archive.
class ZipReader {
public:
    /// Closes the archive that was open. The path is UTF-8.
    bool open(const std::string& path);
    /// False, leaving `bytes` alone, when the entry is missing, damaged or unreasonably large.
    bool extract(const std::string& name, std::string& bytes);
    void close() { m_archive.reset(); }

private:
    struct Discard {
        void operator()(zip* archive) const;
    };

    std::unique_ptr<zip, Discard> m_archive;
};
