/*
 * Reads and writes enciphered save files while tracking whether the file on disk may be replaced.
 * Read leaves the file marked unreadable, the caller then accepts or refuses it, and Write moves
 * anything not accepted out of the way first.
 */
#include "foundation/save/SaveFile.h"

#include "engine/platform/Files.h"
#include "foundation/data/Settings.h"
#include "foundation/save/SaveText.h"

namespace Kettlemoor
{
namespace Files = Engine::Files;

SaveFile::SaveFile(std::string path, Crypt crypt, const Engine::IClock& clock)
    : m_Path(std::move(path)), m_Crypt(std::move(crypt)), m_Clock(clock)
{
}

bool SaveFile::Exists() const
{
    return Files::Exists(m_Path);
}

std::string SaveFile::Read()
{
    if (m_Standing == Standing::Refused)
        throw std::runtime_error("loading it has failed before");
    // Set before the work, so that a throw from reading or deciphering leaves the mark in place
    // and the next Write keeps the old file.
    m_Standing = Standing::Unreadable;
    return m_Crypt.Decrypt(Files::Read(m_Path));
}

void SaveFile::Write(std::string_view line)
{
    // Enciphered first: a throw here leaves both disk and standing untouched.
    const std::string content = m_Crypt.Encrypt(line) + '\n';
    if (m_Standing != Standing::Sound && Exists())
        SetAside();
    // Whatever needed keeping has been moved by now, so this holds even if Replace throws.
    m_Standing = Standing::Sound;
    Files::Replace(m_Path, content);
}

void SaveFile::SetAside() const
{
    const std::string stem = m_Path + ".unreadable-" + DatetimeFormat::Format(m_Clock.Now());
    std::string path = stem;
    // Two files set aside under the same time get different names: the second ends in "-2", the
    // third in "-3".
    for (int copy = 2; Files::Exists(path); ++copy)
        path = stem + "-" + std::to_string(copy);
    Files::Rename(m_Path, path);
}

SaveFiles::SaveFiles(const std::string& dataFolder, const Settings& settings, const Engine::IClock& clock)
    : game(dataFolder + "/SaveData.dat", {settings.saveKey, settings.saveIv}, clock),
      facilities(dataFolder + "/FacilityData.dat", {settings.saveKey, settings.saveIv}, clock)
{
}

void SaveFiles::Import(std::string_view json)
{
    // Parsing comes first, so a text that is no save record throws before the file is touched.
    game.Write(SaveText::Write(SaveText::ReadSaveData(json)));
}
}
