#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/Parameter.h"

#include <map>

namespace Engine
{
struct Pointer;
}

namespace Kettlemoor
{
class ICoinGenerator
{
public:
    virtual ~ICoinGenerator() = default;

    // One coin's share, as it lands.
    virtual Observable<int>& onAddCoin() = 0;
    // Flies a payment from a point of the screen.
    virtual void Generate(int addCoin, Vec2 srcPosition) = 0;
};

// Breaks a payment into a spray of coins that fly to the purse in the header. It keeps the account of what they
// carry, so that each share is paid exactly once: as its coin lands, or earlier when it must settle up.
class CoinGenerator : public Component, public ICoinGenerator
{
public:
    CoinGenerator(Node& node, Node& coinParent, IAudioPlayer& audioPlayer, IParameter& parameter);

    // What each coin of a payment carries.
    static std::vector<int> Split(int addCoin, float divisorCoin, int limitCoin);

    Observable<int>& onAddCoin() override { return m_OnAddCoin; }
    void Generate(int addCoin, Vec2 srcPosition) override;
    // Pays every share that is still on its way. The coins fly on, carrying nothing.
    void Settle();
    // A fixed spray from the pointer, for trying the effect out.
    void OnClick(const Engine::Pointer& pointer);
    // In the coin layer's coordinates.
    Vec2 GetScreenPosition(Vec2 srcPosition) const;

    void Update() override;

private:
    // The account is written up at once; the coins set off one by one.
    Task<> GenerateAsync(std::vector<int> shares, Vec2 basePosition);
    Task<> PlayAnimationAsync(int coinId, Vec2 basePosition);
    void Pay(int coinId);

    Prototype& m_CoinTemplate;
    Node& m_GoalImage = Part("m_GoalImage");
    Node& m_CoinParent;
    IAudioPlayer& m_AudioPlayer;
    IParameter& m_Parameter;
    Random& m_Random;

    // By coin.
    std::map<int, int> m_UnpaidShares;
    int m_NextCoinId = 0;
    float m_SeWaitTime = 0;
    Subject<int> m_OnAddCoin;
};
}
