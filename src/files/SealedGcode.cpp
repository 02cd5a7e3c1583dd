/*
 * Turns a document's toolpaths into G-code text, deflates that text and encrypts it in place, all
 * within one string that ends up as the entry. makeSealedGcode runs the post-processor first and
 * goes on to sealGcode only if no error came back; sealGcode in turn relies on deflateString. A
 * failure or a cancelled progress at a later stage travels back as an empty string, without an
 * error text.
 */
#include "files/SealedGcode.h"

#include "document/CADDoc.h"
#include "files/GcodeWriter.h"
#include "files/SaveLog.h"
#include "foundation/Sha256.h"
#include "foundation/progress.h"
#include "output/CPostBrantle.h"

#define ZLIB_CONST
#include <sodium.h>
#include <zlib.h>

#include <array>
#include <limits>

namespace {

constexpr std::string_view Magic = "VLV1";
// Byte layout: magic at 0 to 3, nonce at 4 to 27, tag at 28 to 43, ciphertext from 44.
constexpr std::size_t NonceOffset = Magic.size();
constexpr std::size_t TagOffset = NonceOffset + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t HeaderSize = TagOffset + crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr uInt WindowSize = 32768;

} // namespace

bool deflateString(std::string_view input, std::string& output, const std::shared_ptr<kr::progress>& progress)
{
    output.clear();
    z_stream stream{};
    // zlib counts its input in a uInt, so a longer text would be cut short by the cast below.
    if (input.size() > std::numeric_limits<uInt>::max() || deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        return false;
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> endStream(&stream, deflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    progress->Begin(static_cast<int>(input.size() / WindowSize));
    std::array<char, WindowSize> window;
    int code = Z_OK;
    // Z_FINISH returns Z_OK as long as the window fills up before the stream ends. A cancelled
    // progress leaves the loop with Z_OK too, and the check for Z_STREAM_END then discards the
    // partial output.
    while (code == Z_OK && progress->SetCount(static_cast<int>(stream.total_in / WindowSize))) {
        stream.next_out = reinterpret_cast<Bytef*>(window.data());
        stream.avail_out = WindowSize;
        code = deflate(&stream, Z_FINISH);
        output.append(window.data(), WindowSize - stream.avail_out);
    }

    if (code != Z_STREAM_END) {
        output.clear();
        return false;
    }
    progress->Finish();
    return true;
}

std::string sealGcode(std::string_view gcode, std::string_view passphrase,
                      const std::shared_ptr<kr::progress>& progress)
{
    std::string entry;
    if (sodium_init() < 0 || !deflateString(gcode, entry, progress))
        return {};
    // Makes room for the header, so that the stream behind it can be encrypted where it lies.
    entry.insert(0, HeaderSize, '\0');
    entry.replace(0, Magic.size(), Magic);

    auto* bytes = reinterpret_cast<unsigned char*>(entry.data());
    randombytes_buf(bytes + NonceOffset, TagOffset - NonceOffset);

    kr::Sha256::Digest key;
    kr::Sha256Bytes(passphrase, key);
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(bytes + HeaderSize, bytes + TagOffset, nullptr,
                                                        bytes + HeaderSize, entry.size() - HeaderSize, nullptr, 0,
                                                        nullptr, bytes + NonceOffset, key.data());
    sodium_memzero(key.data(), key.size());
    return entry;
}

SealedGcode makeSealedGcode(CADDoc* document, std::string_view passphrase,
                            const std::shared_ptr<kr::progress>& postProgress,
                            const std::shared_ptr<kr::progress>& compressProgress)
{
    const kr::Stopwatch total;
    SealedGcode sealed;

    const auto post = makeBuiltinPost(document->displayMM() ? kr::Dimension::Millimetres : kr::Dimension::Inches);
    const std::string gcode = DocWriters::postProcessBuiltIn(document, post.get(), postProgress, sealed.error);
    logSaveStage("post-process", total);
    postProgress->Finish();

    const kr::Stopwatch compression;
    // A program that broke off never stops the spindle, and must not reach a machine.
    if (sealed.error.isEmpty())
        sealed.entry = sealGcode(gcode, passphrase, compressProgress);
    logSaveStage("G-code compress", compression);
    // Needed here as well, since deflateString finishes its progress only on success and is not
    // called after a post error.
    compressProgress->Finish();

    logSaveStage("G-code thread", total);
    return sealed;
}
