#include "app/GameLifetimeScope.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/SystemFolders.h"
#include "foundation/save/Samples.h"
#include "foundation/save/SaveValidation.h"
#include "fuzz/SaveMutator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Tries each input as the bytes of a save file and as the text inside one. It may be refused with a runtime error.
// If it is not, it must survive being written and read again, and the real shop must open on it and be played a little
// without an error.
namespace Kettlemoor
{
namespace
{
constexpr int s_BackPressesMax = 6;
constexpr int s_ChangesPerMutation = 6;

int s_Opened = 0;

const Crypt& Cipher()
{
    static const Crypt crypt(Samples::TestSettings().saveKey, Samples::TestSettings().saveIv);
    return crypt;
}

std::optional<SaveData> TryRead(std::string_view input, bool isEnciphered)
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

void Require(bool condition, const char* finding)
{
    if (!condition)
        throw std::logic_error(finding);
}

// One process serves every input, for speed; the scene is built anew, with the same dice and the same clock.
class Player
{
public:
    void Play(const SaveData& save)
    {
        Open(save);
        TapEverything();
        m_Driver.Runtime().Draw();
        m_Driver.GoAway(600);
    }

private:
    void Open(const SaveData& save)
    {
        Engine::Runtime& runtime = m_Driver.Runtime();
        dynamic_cast<SceneLifetimeScope&>(*runtime.CurrentScene()).base.saveFiles.game.Write(SaveText::Write(save));
        runtime.UnloadScene();
        runtime.random = Random(1);
        m_Driver.MoveClock((Drive::Options().now - runtime.clock.Now()).TotalSeconds());
        runtime.LoadScene("Game");

        const auto isOpen = [this] {
            return m_Driver.Application().Common().menuChanger.activeIndex() == MenuIndex::Game;
        };
        Require(m_Driver.WaitUntil(isOpen, 20), "the shop did not open");
        ++s_Opened;
    }

    // The guests, their dishes, the stock, and the buttons with the dialogs behind them.
    void TapEverything()
    {
        CloseDialogs();
        std::vector<Engine::Handle<Node>> controls;
        for (Node* control : Drive::UsableControls(m_Driver.Runtime().stage.Root()))
            controls.emplace_back(*control);
        for (const Engine::Handle<Node>& control : controls)
        {
            if (const auto point = control && IsInShop() ? Drive::TapPointOf(*control) : std::nullopt)
                m_Driver.Tap(*point);
            CloseDialogs();
        }
    }

    // Closing the ending leaves the shop.
    void CloseDialogs()
    {
        for (int press = 0; press < s_BackPressesMax && IsInShop(); ++press)
        {
            if (m_Driver.Application().Common().modalChanger.HasReserve())
                m_Driver.Step();
            else if (m_Driver.Dialog() != Pendral::ModalDefine::emptyIndex)
                m_Driver.Press(Engine::Key::Back);
        }
    }

    bool IsInShop() { return m_Driver.Application().Game(); }

    Engine::ScratchFolder m_Folder;
    Drive::Driver m_Driver{
        {.folders = {Engine::SystemFolders::Assets("brothwynne"), m_Folder.Path(), m_Folder.Path() + "/cache"},
         .fps = 3}};
};

void Fuzz(std::string_view input)
{
    static Player player;
    for (const bool isEnciphered : {true, false})
    {
        const std::optional<SaveData> save = TryRead(input, isEnciphered);
        if (!save)
            continue;
        Require(TryRead(Cipher().Encrypt(SaveText::Write(*save)), true) == save, "it changed by being saved");
        player.Play(*save);
    }
}

// A change to the bytes seldom leaves a save that parses, and opening the shop is slow. So most mutations are several
// changes of values, each of which has got past the validation.
std::optional<std::string> MutateValues(std::string_view input, Random& random)
{
    static std::string base = SaveText::Write(Samples::Busy());
    if (random.Range(0, 4) == 0)
        return std::nullopt;
    if (const std::optional<SaveData> save = TryRead(input, false))
        base = SaveText::Write(*save);

    std::string json = base;
    for (int change = 0; change < s_ChangesPerMutation; ++change)
        if (std::string changed = ChangeAValue(json, random); TryRead(changed, false))
            json = std::move(changed);
    return json;
}

void WriteSeeds(const std::string& folder)
{
    const std::string json = SaveText::Write(Samples::Busy());
    Require(TryRead(json, false).has_value(), "the seed would never reach the shop");
    Engine::Files::MakeFolder(folder);
    Engine::Files::Replace(folder + "/busy.json", json);
    Engine::Files::Replace(folder + "/busy.dat", Cipher().Encrypt(json));
}
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Kettlemoor::WriteSeeds(BROTHWYNNE_CORPUS_DIR);
    std::atexit([] { std::fprintf(stderr, "%d inputs opened the shop\n", Kettlemoor::s_Opened); });
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Engine::Random random(seed);
    char* const text = reinterpret_cast<char*>(data);
    const std::optional<std::string> json = Kettlemoor::MutateValues({text, size}, random);
    return json ? json->copy(text, maxSize) : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kettlemoor::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
