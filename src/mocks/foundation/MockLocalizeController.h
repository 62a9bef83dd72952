/*
 * Answers localisation calls without any table: the awaited ones finish a frame later, the direct
 * lookup at once, and no call fails for an unknown name.
 */
#pragma once

#include "foundation/text/ILocalizeController.h"

namespace Kettlemoor
{
// Has no texts, and takes a frame over everything that can be awaited.
class MockLocalizeController : public ILocalizeController, public Owner
{
public:
    Task<> Init() override { co_await NextFrame(); }
    Task<> ReInit() override { co_await NextFrame(); }
    Task<> ChangeLocale(std::string) override { co_await NextFrame(); }
    Task<> PreloadTable(std::string) override { co_await NextFrame(); }

    Task<const Engine::StringTable*> GetTableAsync(std::string) override
    {
        co_await NextFrame();
        // A null table, so the caller must be ready for one.
        co_return nullptr;
    }

    Task<std::string> GetEntryAsync(std::string, std::string) override
    {
        co_await NextFrame();
        co_return std::string();
    }

    // The same empty text as GetEntryAsync gives, but without the wait.
    std::string GetEntry(std::string_view, std::string_view) override { return {}; }
};
}
