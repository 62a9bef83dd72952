#pragma once

#include "foundation/Prelude.h"

namespace Kettlemoor
{
class IEnding;
class IFeverChecker;
class ILoadChecker;
class ISetting;

class IBgmController
{
public:
    virtual ~IBgmController() = default;

    virtual Task<> Init() = 0;
    virtual void SetCrossFadeTimeMillisecond(int millisecond) = 0;
};

// Chooses the shop's music: the main theme, unless there is a fever or the ending is playing.
class BgmController : public IBgmController, public Owner
{
public:
    BgmController(const ILoadChecker& loadChecker, IFeverChecker& feverChecker, IEnding& ending, ISetting& setting,
                  IAudioPlayer& audioPlayer);

    Task<> Init() override;
    int crossFadeMillisecond() const { return m_CrossFadeMillisecond; }
    void SetCrossFadeTimeMillisecond(int millisecond) override { m_CrossFadeMillisecond = millisecond; }

    void Tick();

private:
    void OnFever(bool isFever);
    void OnEnding(bool isEnding);
    void OnMusicSwitch(bool isOn);
    void PlayMainTheme(int fadeOutMillisecond);
    Task<> RestartFeverTheme();

    const ILoadChecker& m_LoadChecker;
    IAudioPlayer& m_AudioPlayer;
    // The main theme has been started at least once.
    bool m_IsPlaying = false;
    bool m_IsFever = false;
    bool m_IsEnding = false;
    int m_CrossFadeMillisecond = 3000;
};
}
