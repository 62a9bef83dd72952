#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Engine
{
class Runtime;
}

namespace Kettlemoor
{
class ISnsShare
{
public:
    virtual ~ISnsShare() = default;

    virtual std::string picturePath() const = 0;
    // Completes when the picture has been written, and throws if it could not be.
    virtual Task<> Share() = 0;
};

// Saves the screen, as it is at the end of the frame, for the player to pass on. Each picture replaces the last.
class OrvannethSnsShare : public ISnsShare, public Owner
{
public:
    explicit OrvannethSnsShare(Engine::Runtime& runtime) : m_Runtime(runtime) {}

    std::string picturePath() const override;
    Task<> Share() override;

private:
    Engine::Runtime& m_Runtime;
};
}
