#pragma once

// The copy of the job's G-code that a native file carries for the machine. Nothing here reads it back.

#include <QString>

#include <memory>
#include <string>
#include <string_view>

class CADDoc;

namespace kr {
class progress;
}

/// One zlib stream at the best compression. False, with an empty output, on failure or when cancelled.
bool deflateString(std::string_view input, std::string& output, const std::shared_ptr<kr::progress>& progress);

/// "VLV1", a random nonce, a tag, and the deflated text under XChaCha20-Poly1305 with the SHA-256 digest of the
/// passphrase as its key. Empty on failure or when cancelled.
std::string sealGcode(std::string_view gcode, std::string_view passphrase,
                      const std::shared_ptr<kr::progress>& progress);

struct SealedGcode {
    std::string entry;
    /// What the post-processor reported, if anything; the entry is then empty.
    QString error;
};

/// Seals the built-in post's program for a design whose toolpaths are all calculated. Any thread may call it.
SealedGcode makeSealedGcode(CADDoc* document, std::string_view passphrase,
                            const std::shared_ptr<kr::progress>& postProgress,
                            const std::shared_ptr<kr::progress>& compressProgress);
