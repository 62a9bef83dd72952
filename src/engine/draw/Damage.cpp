#include "engine/draw/Damage.h"

#include <algorithm>
#include <span>

namespace Engine
{
namespace
{
using Quads = std::span<const Quad>;

// How many quads may come or go in one place before the lists are no longer searched for where they agree again.
constexpr std::size_t s_Lookahead = 16;
// Each rectangle costs a walk through the whole list, which is as much as drawing this many pixels.
constexpr float s_CostOfARectangle = 40 * 40;

float AreaOf(const Rect& rect)
{
    return rect.width * rect.height;
}

void Add(std::vector<Rect>& damage, Rect area)
{
    if (area.IsEmpty())
        return;
    const auto isCheaperAsOne = [&area](const Rect& other) {
        return AreaOf(area.Union(other)) <= AreaOf(area) + AreaOf(other) + s_CostOfARectangle;
    };
    for (auto other = std::ranges::find_if(damage, isCheaperAsOne); other != damage.end();
         other = std::ranges::find_if(damage, isCheaperAsOne))
    {
        area = area.Union(*other);
        damage.erase(other);
    }
    damage.push_back(area);
}

void TakeAsDamage(Quads& quads, std::size_t count, std::vector<Rect>& damage)
{
    // The extra pixel is for the rounding in each union.
    for (const Quad& quad : quads.first(count))
        Add(damage, quad.Reach().Inset({-1, -1, -1, -1}));
    quads = quads.subspan(count);
}

// How many quads to pass over in each list to come to two that are equal; failing that, one of each.
std::pair<std::size_t, std::size_t> NextAgreement(Quads before, Quads after)
{
    for (std::size_t passed = 1; passed <= s_Lookahead; ++passed)
    {
        for (std::size_t gone = 0; gone <= passed && gone < before.size(); ++gone)
        {
            const std::size_t come = passed - gone;
            if (come < after.size() && before[gone] == after[come])
                return {gone, come};
        }
    }
    return {1, 1};
}
}

std::vector<Rect> FindDamage(const DrawList& before, const DrawList& after)
{
    const auto [beforeEnd, afterEnd] = std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend());
    Quads old(before.begin(), beforeEnd.base());
    Quads fresh(after.begin(), afterEnd.base());

    std::vector<Rect> damage;
    while (!old.empty() && !fresh.empty())
    {
        if (old.front() == fresh.front())
        {
            old = old.subspan(1);
            fresh = fresh.subspan(1);
            continue;
        }
        const auto [gone, come] = NextAgreement(old, fresh);
        TakeAsDamage(old, gone, damage);
        TakeAsDamage(fresh, come, damage);
    }
    TakeAsDamage(old, old.size(), damage);
    TakeAsDamage(fresh, fresh.size(), damage);
    return damage;
}
}
