#include "title/share/OrvannethSnsShare.h"

#include "engine/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageFiles.h"

#include <future>

namespace Kettlemoor
{
namespace
{
constexpr float s_EncodingSeconds = 0.15f;
}

std::string OrvannethSnsShare::picturePath() const
{
    return m_Runtime.folders.cache + "/shared_img.png";
}

Task<> OrvannethSnsShare::Share()
{
    co_await EndOfFrame();
    // Encoding would hold up several frames. The wait is a fixed one, so that the same taps still give the same game.
    std::future<std::string> png = std::async(std::launch::async, Engine::EncodePng, m_Runtime.CaptureScreen());
    co_await Delay(s_EncodingSeconds);
    Engine::Files::MakeFolder(m_Runtime.folders.cache);
    Engine::Files::Replace(picturePath(), png.get());
}
}
