#include "engine/draw/Rasterizer.h"

#include "engine/draw/PixelBox.h"
#include "engine/draw/Quartet.h"

#include <cmath>
#include <utility>

namespace Engine
{
namespace
{
using namespace Simd;

constexpr std::uint32_t s_White = 0xffffffff;
// Thinner than this, a quad shows nothing and its inverse is no longer to be trusted.
constexpr float s_LeastArea = 1e-3f;

// A place between two neighbouring pixels of a bitmap's row or column, held within its ends.
struct Tap
{
    Tap(float position, int length)
    {
        const float held = std::min(length - 1.f, std::max(0.f, position - 0.5f));
        const auto fixed = static_cast<std::uint32_t>(static_cast<int>(held * fullWeight + 0.5f));
        first = fixed / fullWeight;
        second = std::min(first + 1, length - 1);
        weight = fixed % fullWeight;
    }

    int first;
    int second;
    std::uint32_t weight;
};

template <class Function>
Quartet Gather(Function valueOf)
{
    return Quartet{valueOf(0), valueOf(1), valueOf(2), valueOf(3)};
}

// What a bitmap shows at a device pixel and the three to its right.
Quartet Sample(const Bitmap& bitmap, const Transform& toBitmap, int x, int y)
{
    Quartet corners[2][2];
    Quartet across;
    Quartet down;
    for (int i = 0; i < quartetSize; ++i)
    {
        const Vec2 place = toBitmap.Apply({x + i + 0.5f, y + 0.5f});
        const Tap column(place.x, bitmap.width);
        const Tap row(place.y, bitmap.height);
        const std::uint32_t* upper = bitmap.pixels.data() + row.first * bitmap.width;
        const std::uint32_t* lower = bitmap.pixels.data() + row.second * bitmap.width;
        corners[0][0][i] = upper[column.first];
        corners[0][1][i] = upper[column.second];
        corners[1][0][i] = lower[column.first];
        corners[1][1][i] = lower[column.second];
        across[i] = column.weight;
        down[i] = row.weight;
    }
    return Mix(Mix(corners[0][0], corners[0][1], across), Mix(corners[1][0], corners[1][1], across), down);
}

// How much of each pixel a turned quad covers. Its outline fades over one pixel. A cut is all or nothing, since
// two faded edges laid over each other would not add up to a whole.
class Coverage
{
public:
    explicit Coverage(const Quad& quad) : m_ToUnit(quad.placement.Inverse()), m_Outline(quad.Outline())
    {
        const float area = std::abs(quad.placement.Determinant());
        m_Size = {area / quad.placement.yAxis.Length(), area / quad.placement.xAxis.Length()};
    }

    std::uint32_t At(int x, int y) const
    {
        const Vec2 place = m_ToUnit.Apply({x + pixelCenter.x, y + pixelCenter.y}) * m_Size;
        const float across = Inside(place.x, m_Outline.left) + Inside(m_Size.x - place.x, m_Outline.right) - 1;
        const float down = Inside(place.y, m_Outline.top) + Inside(m_Size.y - place.y, m_Outline.bottom) - 1;
        return static_cast<int>(std::max(0.f, across) * std::max(0.f, down) * fullWeight + 0.5f);
    }

private:
    static float Inside(float depth, float fade)
    {
        return fade > 0 ? std::clamp(depth + 0.5f, 0.f, 1.f) : static_cast<float>(depth >= 0);
    }

    Transform m_ToUnit;
    Insets m_Outline;
    // Between opposite sides, in device pixels.
    Vec2 m_Size;
};

// Lays the pixels that `paint` gives for each offset over a run. It may be asked for up to three past the end.
template <class Paint>
void Blend(std::uint32_t* run, int count, Paint paint)
{
    for (int at = 0; at < count; at += quartetSize)
    {
        const Quartet front = paint(at);
        if (count - at >= quartetSize)
        {
            Store(run + at, Over(front, Load(run + at)));
            continue;
        }
        const Quartet blended = Over(front, Gather([&](int i) { return at + i < count ? run[at + i] : 0; }));
        for (int i = 0; at + i < count; ++i)
            run[at + i] = blended[i];
    }
}

// Draws quads on one bitmap. A pixel's colour never depends on which others are drawn with it, so an area that is
// drawn again joins the rest of the picture without a trace.
class Canvas
{
public:
    Canvas(Bitmap& target, const Rect& area)
        : m_Target(target), m_Area(PixelBox::Of(area).Intersection({0, 0, target.width, target.height}))
    {
    }

    void Draw(const Quad& quad)
    {
        const PixelBox box = PixelBox::Of(quad.Reach()).Intersection(m_Area);
        const bool isVisible = std::abs(quad.placement.Determinant()) > s_LeastArea && quad.tint.a > 0;
        if (box.IsEmpty() || !isVisible || (quad.bitmap && quad.bitmap->pixels.empty()))
            return;
        if (!quad.IsUpright())
            DrawTurned(quad, box);
        else if (quad.bitmap)
            DrawUpright(quad, box);
        else
            Fill(quad.tint, box);
    }

private:
    // One row of a bitmap at the width it is drawn at.
    struct StretchedRow
    {
        int index = -1;
        std::vector<std::uint32_t> pixels;
    };

    std::uint32_t* At(int x, int y) { return &m_Target.pixels[y * m_Target.width + x]; }
    static Transform ToBitmap(const Quad& quad) { return Transform::Onto(quad.source) * quad.placement.Inverse(); }

    void Fill(Color color, const PixelBox& box)
    {
        const Quartet pixels = Tint(color)(Repeat(s_White));
        for (int y = box.top; y < box.bottom; ++y)
        {
            if (color.a >= 1)
                std::fill_n(At(box.left, y), box.Width(), pixels[0]);
            else
                Blend(At(box.left, y), box.Width(), [=](int) { return pixels; });
        }
    }

    // Each row of the bitmap is stretched once, and each row of the picture is a mix of two such rows.
    void DrawUpright(const Quad& quad, const PixelBox& box)
    {
        const Bitmap& bitmap = *quad.bitmap;
        const Transform toBitmap = ToBitmap(quad);
        ChooseColumns(toBitmap, bitmap.width, box);
        const Tint tint(quad.tint);
        for (int y = box.top; y < box.bottom; ++y)
        {
            const Tap row(toBitmap.Apply({0, y + 0.5f}).y, bitmap.height);
            const std::uint32_t* upper = Stretched(bitmap, row.first);
            const std::uint32_t* lower = row.weight == 0 ? upper : Stretched(bitmap, row.second);
            const auto mixed = [=](int at) { return Mix(Load(upper + at), Load(lower + at), Repeat(row.weight)); };
            if (quad.tint != Color{})
                Blend(At(box.left, y), box.Width(), [=](int at) { return tint(mixed(at)); });
            else if (upper != lower)
                Blend(At(box.left, y), box.Width(), mixed);
            else
                Blend(At(box.left, y), box.Width(), [=](int at) { return Load(upper + at); });
        }
    }

    void ChooseColumns(const Transform& toBitmap, int bitmapWidth, const PixelBox& box)
    {
        m_Columns.clear();
        m_IsOneToOne = true;
        for (int at = 0; at < box.Width() || at % quartetSize != 0; ++at)
        {
            const Tap& column = m_Columns.emplace_back(toBitmap.Apply({box.left + at + 0.5f, 0}).x, bitmapWidth);
            if (at < box.Width() && (column.weight != 0 || column.first != m_Columns[0].first + at))
                m_IsOneToOne = false;
        }
        for (StretchedRow& row : m_Rows)
        {
            row.index = -1;
            row.pixels.resize(std::max(row.pixels.size(), m_Columns.size()));
        }
    }

    const std::uint32_t* Stretched(const Bitmap& bitmap, int index)
    {
        const std::uint32_t* source = &bitmap.pixels[index * bitmap.width];
        // The spare pixels of a last quartet must lie in the bitmap too.
        if (m_IsOneToOne && index * bitmap.width + m_Columns[0].first + m_Columns.size() <= bitmap.pixels.size())
            return source + m_Columns[0].first;

        StretchedRow& row = m_Rows[index % 2];
        std::uint32_t* stretched = row.pixels.data();
        if (std::exchange(row.index, index) == index)
            return stretched;
        for (const Tap *taps = m_Columns.data(), *end = taps + m_Columns.size(); taps != end; taps += quartetSize)
        {
            Store(stretched, Mix(Gather([=](int i) { return source[taps[i].first]; }),
                                 Gather([=](int i) { return source[taps[i].second]; }),
                                 Gather([=](int i) { return taps[i].weight; })));
            stretched += quartetSize;
        }
        return row.pixels.data();
    }

    void DrawTurned(const Quad& quad, const PixelBox& box)
    {
        const Coverage coverage(quad);
        const Transform toBitmap = ToBitmap(quad);
        const Tint tint(quad.tint);
        for (int y = box.top; y < box.bottom; ++y)
        {
            Blend(At(box.left, y), box.Width(), [&](int at) {
                const int x = box.left + at;
                const Quartet weights = Gather([&](int i) { return coverage.At(x + i, y); });
                if ((weights[0] | weights[1] | weights[2] | weights[3]) == 0)
                    return Quartet{};
                return Fade(tint(quad.bitmap ? Sample(*quad.bitmap, toBitmap, x, y) : Repeat(s_White)), weights);
            });
        }
    }

    Bitmap& m_Target;
    PixelBox m_Area;
    std::vector<Tap> m_Columns;
    bool m_IsOneToOne = false;
    // An even row and an odd one, so that neighbours never push each other out.
    StretchedRow m_Rows[2];
};
}

void Rasterize(const DrawList& list, Bitmap& target, const Rect& area)
{
    Canvas canvas(target, area);
    for (const Quad& quad : list)
        canvas.Draw(quad);
}
}
