#include "title/share/OrvannethSnsShare.h"

#include "engine/Runtime.h"
#include "engine/platform/Files.h"

namespace Kettlemoor
{
std::string OrvannethSnsShare::picturePath() const
{
    return m_Runtime.folders.cache + "/shared_img.png";
}

Task<> OrvannethSnsShare::Share()
{
    co_await EndOfFrame();
    Engine::Files::MakeFolder(m_Runtime.folders.cache);
    m_Runtime.CaptureScreen(picturePath());
}
}
