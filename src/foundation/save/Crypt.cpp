/*
 * Turns a text into Base64 cipher text and back. Encrypt runs the cipher and then encodes; Decrypt
 * decodes first, then deciphers and keeps one line. Both go through the same cipher routine, and
 * the two exception types tell which stage failed.
 */
#include "foundation/save/Crypt.h"

#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>

#include <memory>

namespace Kettlemoor
{
namespace
{
constexpr std::size_t s_KeySize = 32;
constexpr std::size_t s_BlockSize = 16;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string EncodeBase64(std::string_view bytes)
{
    // Four characters for every three bytes begun, and one for the terminator the library writes:
    // 16 bytes need 24 + 1. The reported length leaves the terminator out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t length = 0;
    if (mbedtls_base64_encode(Buffer(text), text.size(), &length, Bytes(bytes), bytes.size()) != 0)
        throw Crypt::FormatError();
    text.resize(length);
    return text;
}

std::string DecodeBase64(std::string text)
{
    std::erase_if(text, [](char c) { return std::string_view(" \t\r\n").find(c) != std::string_view::npos; });
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // Base64 comes in groups of four, so 22 characters are refused before decoding.
    if (text.size() % 4 != 0 ||
        mbedtls_base64_decode(Buffer(bytes), bytes.size(), &length, Bytes(text), text.size()) != 0)
        throw Crypt::FormatError();
    bytes.resize(length);
    return bytes;
}

std::string RunCipher(mbedtls_operation_t operation, std::string_view key, std::string_view iv, std::string_view input)
{
    mbedtls_cipher_context_t context;
    mbedtls_cipher_init(&context);
    // Frees the context on each way out, the throw below included.
    const std::unique_ptr<mbedtls_cipher_context_t, decltype(&mbedtls_cipher_free)> guard(&context,
                                                                                          mbedtls_cipher_free);

    // Padding adds 1 to 16 bytes, so 32 bytes of input become 48.
    std::string output(input.size() + s_BlockSize, '\0');
    std::size_t length = 0;
    // The steps run in this order and stop at the first that fails. The key length is given in
    // bits.
    if (mbedtls_cipher_setup(&context, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_256_CBC)) != 0 ||
        mbedtls_cipher_setkey(&context, Bytes(key), s_KeySize * 8, operation) != 0 ||
        mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_PKCS7) != 0 ||
        mbedtls_cipher_crypt(&context, Bytes(iv), iv.size(), Bytes(input), input.size(), Buffer(output), &length) != 0)
        throw Crypt::CipherError();
    output.resize(length);
    return output;
}
}

Crypt::Crypt(std::string key, std::string iv) : m_Key(std::move(key)), m_Iv(std::move(iv))
{
    if (m_Key.size() != s_KeySize || m_Iv.size() != s_BlockSize)
        throw std::invalid_argument("the save key must have 32 bytes and its vector 16");
}

std::string Crypt::Encrypt(std::string_view text) const
{
    return EncodeBase64(RunCipher(MBEDTLS_ENCRYPT, m_Key, m_Iv, text));
}

std::string Crypt::Decrypt(std::string_view cipher) const
{
    const std::string text = RunCipher(MBEDTLS_DECRYPT, m_Key, m_Iv, DecodeBase64(std::string(cipher)));
    // "abc\r\ndef" gives "abc"; without a line break the whole text is kept.
    return text.substr(0, text.find_first_of("\r\n"));
}
}
