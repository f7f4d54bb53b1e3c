/*
 * Encrypts pack archives with AES-128-GCM through OpenSSL and decrypts them again. A sealed pack
 * is a prefix, a nonce, a tag and then the ciphertext, which is as long as the archive. Seal and
 * Open both feed the prefix to the cipher as authenticated but unencrypted data, so they must
 * agree on its bytes and on the layout. Seal reports bad arguments and cipher failures with
 * standard exceptions, Open with an AssetError that names the pack.
 */
#include "platform/assets/PackCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "platform/assets/AssetError.h"

namespace Platform {
namespace {
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every way out, including the throws in Seal and Open.
CipherCtx NewCtx() {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::bad_alloc();
    return ctx;
}

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* Bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

// Magic, one version byte and three zero bytes. The total must equal kPrefixSize, because Seal
// puts the nonce at that offset.
std::string Prefix() {
    std::string prefix(PackCipher::kMagic);
    prefix += static_cast<char>(PackCipher::kVersion);
    prefix.append(3, '\0');
    return prefix;
}
}  // namespace

std::string PackCipher::Seal(std::string_view archive, std::string_view key) {
    if (key.size() != kKeySize) throw std::invalid_argument("the pack key must be 16 bytes");
    // The EVP calls take lengths as int, so a larger size would not survive the cast below.
    if (archive.size() > static_cast<size_t>(INT_MAX))
        throw std::invalid_argument("archive too large to seal");

    std::string out = Prefix();
    out.resize(kHeaderSize + archive.size());
    // These pointers go into out, which must not be resized from here on. The three sizes have to
    // add up to kHeaderSize, where Open expects the body.
    unsigned char* nonce = Bytes(out) + kPrefixSize;
    unsigned char* tag = nonce + kNonceSize;
    unsigned char* body = tag + kTagSize;
    // A GCM nonce must not repeat under the same key, so each pack draws a new one; sealing the
    // same archive twice therefore gives different bytes.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1)
        throw std::runtime_error("no random bytes for the pack nonce");

    CipherCtx ctx = NewCtx();
    int len = 0;
    // The order matters: cipher, nonce length, key and nonce, prefix, body. The update without an
    // output buffer only authenticates the prefix, and the tag can be read only after the final
    // call. The chain stops at the first failure.
    bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(out), kPrefixSize) == 1 &&
              EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(archive),
                                static_cast<int>(archive.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), body + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    if (!ok) throw std::runtime_error("sealing a pack failed in the cipher");
    return out;
}

std::string PackCipher::Open(std::string_view sealed, std::string_view key,
                             const std::string& packName) {
    if (key.size() != kKeySize)
        throw AssetError(
            packName, "the pack key must be 16 bytes, the build has " + std::to_string(key.size()));
    // Checked before the header size, so a short file of another kind is reported as not
    // encrypted, and only one that starts with the magic as truncated.
    if (sealed.size() < kMagic.size() || sealed.substr(0, kMagic.size()) != kMagic)
        throw AssetError(packName, "not an encrypted pack (no \"MVPK\" header)");
    if (sealed.size() < kHeaderSize) throw AssetError(packName, "truncated header");
    auto version = static_cast<uint8_t>(sealed[kMagic.size()]);
    if (version != kVersion)
        throw AssetError(packName, "unsupported format version " + std::to_string(version));
    // The subtraction cannot wrap, since the size is already known to be at least kHeaderSize.
    if (sealed.size() - kHeaderSize > static_cast<size_t>(INT_MAX))
        throw AssetError(packName, "too large");

    // The three bytes after the version are not compared anywhere, but they are covered by the
    // tag, so changing one makes the final check fail.
    std::string_view prefix = sealed.substr(0, kPrefixSize);
    std::string_view nonce = sealed.substr(kPrefixSize, kNonceSize);
    // A copy, because the control call that sets the tag takes a non-const pointer.
    std::string tag(sealed.substr(kPrefixSize + kNonceSize, kTagSize));
    std::string_view body = sealed.substr(kHeaderSize);

    std::string out(body.size(), '\0');
    CipherCtx ctx = NewCtx();
    int len = 0;
    bool ready = EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
                 EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                 EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) == 1 &&
                 EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(prefix), kPrefixSize) == 1 &&
                 EVP_DecryptUpdate(ctx.get(), Bytes(out), &len, Bytes(body),
                                   static_cast<int>(body.size())) == 1 &&
                 EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1;
    if (!ready) throw AssetError(packName, "the cipher could not be set up");
    // The tag is checked here: nothing of the archive is used unless it matches.
    if (EVP_DecryptFinal_ex(ctx.get(), Bytes(out) + len, &len) != 1)
        throw AssetError(packName, "refused: damaged, tampered with or sealed with another key");
    return out;
}

}  // namespace Platform
