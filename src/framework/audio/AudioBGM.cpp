/*
 * Plays, fades and crosses over the music. Play, FadeOut, CrossFade and ForceStop raise a request
 * number, and Make compares it after its wait to drop a piece that has been overtaken. A piece
 * made by Play sits in m_PlayingAudioObject, one made by CrossFade in
 * m_CrossFadePlayingAudioObject. A handle turns false once its object is destroyed, which is how
 * the code here sees that a piece has gone.
 */
#include "framework/audio/AudioBGM.h"

#include "framework/services/ILogger.h"

namespace Pendral
{
namespace
{
void Drop(AudioHandle& object)
{
    if (object)
        object->Destroy();
}
}

// Cross-faded pieces are cut at once; only a piece in m_PlayingAudioObject is faded out. If B and
// then C are asked for while A fades, both calls return at the flag and only C is made.
Task<> AudioBGM::Play(AudioEntity source, int beforeBGMFadeOutMillisecond)
{
    BeginRequest();
    Drop(m_CrossFadePlayingAudioObject);
    Drop(m_CrossFadeOutAudioObject);
    m_NextSource = std::move(source);
    if (std::exchange(m_IsChanging, true))
        co_return;

    try
    {
        co_await FadeOutCurrent(beforeBGMFadeOutMillisecond);
        // Goes round again when a new source came while Make was waiting. FadeOut and ForceStop
        // empty m_NextSource, so nothing follows them.
        while (m_NextSource)
            m_PlayingAudioObject = co_await Make(*std::exchange(m_NextSource, std::nullopt));
    }
    catch (...)
    {
        // Were the flag left raised, later calls to Play would only store their source and return.
        m_IsChanging = false;
        throw;
    }
    m_IsChanging = false;
}

Task<> AudioBGM::FadeOut(int millisecond)
{
    BeginRequest();
    co_await FadeOutCurrent(millisecond);
}

Task<> AudioBGM::CrossFade(AudioEntity source, int millisecond)
{
    const int request = BeginRequest();
    const std::string name = source.name;
    const bool fadesIn = !playingBGM().empty();
    if (m_CrossFadePlayingAudioObject)
        m_Logger.Log("CrossFade {} から {} へクロスフェード", playingBGM(), name);
    else if (!m_PlayingAudioObject)
        m_Logger.Log("CrossFade {} を直接再生 クロスフェードは行わない", name);
    else if (playingBGM() != name || m_FadingAudioObject)
        m_Logger.Log("CrossFade {} をフェードイン {} をフェードアウト", name, playingBGM());
    else
    {
        m_Logger.Log("CrossFade {} は現在再生中の曲", name);
        // The same piece plays on and merely changes slot, so FadeOut will now leave it alone.
        m_CrossFadePlayingAudioObject = std::exchange(m_PlayingAudioObject, {});
        co_return;
    }

    // Fades that are still running are cut short.
    if (m_CrossFadeOutAudioObject)
        Drop(m_CrossFadePlayingAudioObject);
    // When no outgoing piece is left, the piece cross-faded in earlier survives this and becomes
    // the falling one below.
    Drop(m_CrossFadeOutAudioObject);
    Drop(m_FadingAudioObject);

    if (const AudioHandle rising = co_await Make(std::move(source)))
    {
        // Read before the slots are reassigned, or the piece to fade out would be lost.
        const AudioHandle falling = m_PlayingAudioObject ? m_PlayingAudioObject : m_CrossFadePlayingAudioObject;
        m_PlayingAudioObject = {};
        m_CrossFadeOutAudioObject = falling;
        m_CrossFadePlayingAudioObject = rising;
        // If a running cross-fade was cut above, falling is none but fadesIn is still true, so the
        // new piece rises alone. From silence it starts without a fade.
        if (falling)
            co_await WhenAll(falling->FadeOut(millisecond), rising->FadeIn(millisecond));
        else if (fadesIn)
            co_await rising->FadeIn(millisecond);
    }
    // An overtaken cross-fade is only logged; its task ends normally.
    if (request != m_Request)
        m_Logger.Log("{} のクロスフェードがキャンセルされました {}", name, Engine::Cancelled().what());
}

void AudioBGM::ForceStop()
{
    BeginRequest();
    Reset();
}

// Raises no request number, so a piece that is still being made begins all the same. ForceStop
// prevents that.
void AudioBGM::Reset()
{
    Drop(m_PlayingAudioObject);
    Drop(m_CrossFadePlayingAudioObject);
    Drop(m_CrossFadeOutAudioObject);
}

std::string AudioBGM::playingBGM() const
{
    const AudioHandle& current = m_PlayingAudioObject ? m_PlayingAudioObject : m_CrossFadePlayingAudioObject;
    return current ? current->audioName() : std::string();
}

int AudioBGM::BeginRequest()
{
    m_NextSource.reset();
    return ++m_Request;
}

// Joins a fade that is already running rather than starting it again.
Task<> AudioBGM::FadeOutCurrent(int millisecond)
{
    AudioHandle piece = m_PlayingAudioObject;
    if (!piece)
        co_return;
    if (m_FadingAudioObject)
        co_await WaitUntil([&piece] { return !piece; });
    else
    {
        // Needs no clearing, since the handle turns false when the piece is destroyed.
        m_FadingAudioObject = piece;
        co_await piece->FadeOut(millisecond);
        Drop(piece);
    }
}

Task<AudioHandle> AudioBGM::Make(AudioEntity source)
{
    const int request = m_Request;
    AudioHandle object = co_await m_Factory.Create(std::move(source), true);
    // Dropping the object also turns the handle false, which is the none that callers test for.
    if (request != m_Request)
        Drop(object);
    co_return object;
}
}
