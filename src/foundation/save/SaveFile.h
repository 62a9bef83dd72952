#pragma once

#include "engine/core/DateTime.h"
#include "foundation/save/Crypt.h"

namespace Kettlemoor
{
struct Settings;

// One enciphered line on disk. A write leaves the old file or the new one, whatever happens; and a file that could
// not be loaded is not written over, but moved to "<name>.unreadable-<time>" by the first write that would.
class SaveFile
{
public:
    SaveFile(std::string path, Crypt crypt, const Engine::IClock& clock);

    const std::string& Path() const { return m_Path; }
    bool Exists() const;
    // The plain text. From here on the file counts as unreadable, until it is accepted.
    std::string Read();
    // What was read has been loaded, and may be replaced.
    void Accept() { m_Standing = Standing::Sound; }
    // What was read broke the game that loaded it. Read fails from now until the next write.
    void Refuse() { m_Standing = Standing::Refused; }
    void Write(std::string_view line);

private:
    enum class Standing
    {
        Sound,
        Unreadable,
        Refused,
    };

    void SetAside() const;

    std::string m_Path;
    Crypt m_Crypt;
    const Engine::IClock& m_Clock;
    Standing m_Standing = Standing::Sound;
};

// The two files of a data folder. They outlive the scenes, so that a scene built again knows what the last one refused.
struct SaveFiles
{
    SaveFiles(const std::string& dataFolder, const Settings& settings, const Engine::IClock& clock);

    // Makes a save file of plain JSON in any layout.
    void Import(std::string_view json);

    SaveFile game;
    // Written only during the first tutorial.
    SaveFile facilities;
};
}
