#include "foundation/save/Crypt.h"
#include "foundation/save/Samples.h"
#include "foundation/save/SaveValidation.h"

#include <cstdint>
#include <cstdlib>

// Tries each input as the bytes of a save file and as the text inside one. It may be refused with a runtime error;
// anything else that is thrown, and any save that changes by being written and read again, is a finding.
namespace Kettlemoor
{
namespace
{
const Crypt& Cipher()
{
    static const Crypt crypt(Samples::TestSettings().saveKey, Samples::TestSettings().saveIv);
    return crypt;
}

std::optional<SaveData> TryLoad(std::string_view input, bool isEnciphered)
{
    try
    {
        SaveData save = SaveText::ReadSaveData(isEnciphered ? Cipher().Decrypt(input) : std::string(input));
        ValidateSave(save, Samples::Master());
        return save;
    }
    catch (const std::runtime_error&)
    {
        return std::nullopt;
    }
}

void Fuzz(std::string_view input)
{
    for (const bool isEnciphered : {true, false})
    {
        const std::optional<SaveData> save = TryLoad(input, isEnciphered);
        if (save && TryLoad(Cipher().Encrypt(SaveText::Write(*save)), true) != save)
            std::abort();
    }
}

void WriteSeeds(const std::string& folder)
{
    const std::string json = SaveText::Write(Samples::Busy());
    Engine::Files::MakeFolder(folder);
    Engine::Files::Replace(folder + "/busy.json", json);
    Engine::Files::Replace(folder + "/busy.dat", Cipher().Encrypt(json));
}
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Kettlemoor::WriteSeeds(BROTHWYNNE_CORPUS_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kettlemoor::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
