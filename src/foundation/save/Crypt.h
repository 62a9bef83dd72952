#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Kettlemoor
{
// The cipher of the save files: AES-256 in CBC mode with PKCS7 padding, as Base64 text.
class Crypt
{
public:
    // The text is not Base64.
    class FormatError : public std::runtime_error
    {
    public:
        FormatError() : runtime_error("the text is not valid Base64") {}
    };

    // The bytes are damaged, or were written under another key.
    class CipherError : public std::runtime_error
    {
    public:
        CipherError() : runtime_error("the data does not decipher") {}
    };

    // Texts of 32 and 16 bytes.
    Crypt(std::string key, std::string iv);

    std::string Encrypt(std::string_view text) const;
    // The first line of the plain text. White space in the cipher text is skipped.
    std::string Decrypt(std::string_view cipher) const;

private:
    std::string m_Key;
    std::string m_Iv;
};
}
