/*
 * Turns a sum into shares, enters each under a coin id in m_UnpaidShares, and then sends the coins
 * off one after another. Every coin runs its own animation and calls Pay with its id on landing.
 * Settle calls Pay earlier for all that are left, and since Pay takes the entry out, the later
 * landing finds nothing and publishes nothing.
 */
#include "game/coins/CoinGenerator.h"

#include "engine/Runtime.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Prototype.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "game/coins/CoinView.h"

#include <algorithm>
#include <cmath>

namespace Kettlemoor
{
namespace
{
// The coins of a payment set off at most this far apart, and all within about a second.
constexpr int s_LongestGapMillisecond = 100;
constexpr int s_SprayMillisecond = 1000;
constexpr float s_Scatter = 50;
constexpr float s_PulseScale = 1.5f;
constexpr float s_PulseSecond = 0.1f;
constexpr float s_SeWaitTimeMax = 0.1f;

int DivideRoundingUp(int dividend, float divisor)
{
    return static_cast<int>(std::ceil(static_cast<float>(dividend) / divisor));
}

// Equal shares, but for the last, which is what remains.
std::vector<int> Shares(int total, int share, int count)
{
    std::vector<int> shares(static_cast<std::size_t>(count), share);
    shares.back() = total - share * (count - 1);
    return shares;
}

Task<> Scale(Node* node, float from, float to)
{
    return Engine::Tween(s_PulseSecond, Engine::Ease::Linear,
                         [=](float t) { node->scale = Vec2{1, 1} * Engine::Lerp(from, to, t); });
}
}

CoinGenerator::CoinGenerator(Node& node, Node& coinParent, IAudioPlayer& audioPlayer, IParameter& parameter)
    : Component(node), m_CoinTemplate(Part<Prototype>("m_CoinTemplate")), m_CoinParent(coinParent),
      m_AudioPlayer(audioPlayer), m_Parameter(parameter), m_Random(GetRuntime().decorationRandom)
{
}

std::vector<int> CoinGenerator::Split(int addCoin, float divisorCoin, int limitCoin)
{
    // At least one coin, since Shares writes to the last element; limitCoin must be 1 or more for
    // the clamp to be valid. A sum of 50 with divisor 7 and limit 10 gives 8 coins: seven carry 7
    // and the last carries 1.
    const int count = std::clamp(DivideRoundingUp(addCoin, divisorCoin), 1, limitCoin);
    return Shares(addCoin, DivideRoundingUp(addCoin, static_cast<float>(count)), count);
}

void CoinGenerator::Generate(int addCoin, Vec2 srcPosition)
{
    GenerateAsync(Split(addCoin, m_Parameter.m_DivisorCoin, m_Parameter.m_LimitCoin), GetScreenPosition(srcPosition))
        .Forget();
}

void CoinGenerator::Settle()
{
    while (!m_UnpaidShares.empty())
        Pay(m_UnpaidShares.begin()->first);
}

void CoinGenerator::OnClick(const Engine::Pointer& pointer)
{
    GenerateAsync(Shares(700, 20, 20), GetScreenPosition(pointer.position)).Forget();
}

Vec2 CoinGenerator::GetScreenPosition(Vec2 srcPosition) const
{
    // Coins are children of the layer, so a screen point has to go back through the layer's
    // transform.
    return m_CoinParent.ToScreen().Inverse().Apply(srcPosition);
}

void CoinGenerator::Update()
{
    if (m_SeWaitTime > 0)
        m_SeWaitTime -= DeltaTime();
}

Task<> CoinGenerator::GenerateAsync(std::vector<int> shares, Vec2 basePosition)
{
    // No co_await comes between these entries, so the ids of one payment run on without a break
    // and firstId + i finds each coin.
    const int firstId = m_NextCoinId;
    for (const int share : shares)
        m_UnpaidShares[m_NextCoinId++] = share;

    const int count = m_NextCoinId - firstId;
    // In milliseconds: 5 coins are 100 apart, 20 coins 50. The random factor then makes that 50
    // anything from 30 to 70.
    const auto gap = static_cast<float>(std::min(s_LongestGapMillisecond, s_SprayMillisecond / count));
    for (int i = 0; i < count; ++i)
    {
        co_await Delay(std::trunc(gap * m_Random.Range(0.6f, 1.4f)) / 1000);
        PlayAnimationAsync(firstId + i, basePosition).Forget();
    }
}

Task<> CoinGenerator::PlayAnimationAsync(int coinId, Vec2 basePosition)
{
    CoinView& coin = m_CoinTemplate.Copy<CoinView>(m_CoinParent);
    coin.GetNode().position =
        basePosition + Vec2{m_Random.Range(-s_Scatter, s_Scatter), m_Random.Range(-s_Scatter, s_Scatter)};
    co_await coin.PlayAnimationAsync(m_GoalImage, basePosition);
    coin.GetNode().Destroy();
    // Paid before the pulse, so the purse does not wait for the effect. The coin is destroyed by
    // now and only its id may be used.
    Pay(coinId);

    co_await Scale(&m_GoalImage, 1, s_PulseScale);
    co_await Scale(&m_GoalImage, s_PulseScale, 1);
    // Coins that finish within a tenth of a second of the last sound stay silent; Update runs this
    // wait down.
    if (m_SeWaitTime <= 0)
    {
        m_AudioPlayer.Sound(SoundNameKeys::seCoin);
        m_SeWaitTime = s_SeWaitTimeMax;
    }
}

void CoinGenerator::Pay(int coinId)
{
    if (const auto entry = m_UnpaidShares.extract(coinId))
        m_OnAddCoin.Publish(entry.mapped());
}
}
