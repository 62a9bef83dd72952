#include "app/GameLifetimeScope.h"
#include "drive/Driver.h"
#include "engine/platform/SystemFolders.h"
#include "foundation/save/Samples.h"
#include "foundation/save/SaveValidation.h"
#include "support/TemporaryFolder.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

// Takes each input as a few edits to a busy shop's save, opens the real shop on the result, and taps about in it.
// Any error is a finding, and so is a save that the game then writes and would itself refuse.
namespace Kettlemoor
{
namespace
{
using Json = nlohmann::ordered_json;

constexpr int s_Taps = 12;

// Walks down from the top, so that the long lists are no likelier than the short records.
void Edit(Json& value, FuzzedDataProvider& input)
{
    if (value.is_structured() && !value.empty())
    {
        const auto child = std::next(value.begin(), input.ConsumeIntegralInRange<long>(0, std::ssize(value) - 1));
        const int edit = value.is_array() ? input.ConsumeIntegralInRange(0, 5) : 0;
        if (edit == 5)
            value.erase(child);
        else if (edit == 4)
            value.push_back(Json(*child));
        else
            Edit(*child, input);
    }
    else if (value.is_boolean())
        value = !value.get<bool>();
    // A key that the tables lack shows as a gap, and is logged as a fault of the content.
    else if (value.is_string() && !value.get<std::string>().starts_with("STR_"))
        value =
            input.PickValueInArray({"", "a1", "b2", "Tutorial", "00010101000000", "20251231120000", "99991231235959"});
    else if (value.is_number_float())
        value = input.PickValueInArray({0., -1., 0.5, 1e9, 3e38, -3e38});
    else if (value.is_number())
        value = input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, 14)
                                    : input.PickValueInArray({20, 90, 99, 120, 99999, INT_MAX, INT_MIN});
}

Drive::Driver& Game()
{
    static const TemporaryFolder folder;
    static Drive::Driver driver({.folders = {Engine::SystemFolders::Assets("brothwynne"), folder.Path(), folder.Path()},
                                 .application = {.firstScene = "Game"},
                                 .fps = 4});
    return driver;
}

void Fuzz(FuzzedDataProvider input)
{
    SaveData busy = Samples::Busy();
    // Or a story would cover the shop in nearly every run.
    if (input.ConsumeIntegralInRange(0, 3) < 3)
    {
        busy.m_StoryPlayingData = {};
        busy.m_PlayingMainStorySaveData = {};
    }
    Json save = Json::parse(SaveText::Write(busy));
    for (int edits = 0; edits < 6 && input.remaining_bytes() > 0; ++edits)
        Edit(save, input);

    Drive::Driver& driver = Game();
    driver.Application().Game()->base.saveFiles.game.Write(save.dump());
    driver.Runtime().LoadScene("Game");
    driver.Wait(6);
    for (int tap = 0; tap < s_Taps; ++tap)
    {
        // Along the counter, where the guests sit.
        const auto along = static_cast<float>(tap % 4);
        driver.Tap(Vec2{470 + 160 * along, 700 + 80 * along});
        driver.Wait(0.5f);
    }

    const GameLifetimeScope& shop = *driver.Application().Game();
    ValidateSave(SaveText::ReadSaveData(SaveText::Write(shop.saveDataManager.Gather())), shop.master);
}
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kettlemoor::Fuzz({data, size});
    return 0;
}
