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

// Where a device pixel and the three to its right are taken to by a transform.
struct Places
{
    Places(const Transform& transform, Vec2 first)
    {
        const Floats across = first.x + Floats{0, 1, 2, 3};
        const Vec2 rowStart = transform.Apply({0, first.y});
        x = rowStart.x + transform.xAxis.x * across;
        y = rowStart.y + transform.xAxis.y * across;
    }

    Floats x;
    Floats y;
};

// What a bitmap shows at four places.
Quartet Sample(const Bitmap& bitmap, const Places& places)
{
    const Quartet x = ToWeights(Clamp(places.x - 0.5f, 0, bitmap.width - 1));
    const Quartet y = ToWeights(Clamp(places.y - 0.5f, 0, bitmap.height - 1));
    const Quartet across = x % fullWeight;
    const Quartet down = y % fullWeight;
    // A neighbour with no weight is not read: it may lie beyond the edge.
    const Quartet toRight = Quartet(across != 0) & 1;
    const Quartet upper = y / fullWeight * bitmap.width + x / fullWeight;
    const Quartet lower = upper + (Quartet(down != 0) & bitmap.width);
    const auto at = [&](Quartet indices) { return Gather([&](int i) { return bitmap.pixels[indices[i]]; }); };
    return Mix(Mix(at(upper), at(upper + toRight), across), Mix(at(lower), at(lower + toRight), across), down);
}

// How much of each pixel a turned quad covers. Its outline fades over one pixel. A cut is all or nothing, since
// two faded edges laid over each other would not add up to a whole.
class Coverage
{
public:
    explicit Coverage(const Quad& quad) : m_Outline(quad.Outline())
    {
        const float area = std::abs(quad.placement.Determinant());
        m_Size = {area / quad.placement.yAxis.Length(), area / quad.placement.xAxis.Length()};
        m_ToSides = Transform::Onto(Rect::At({}, m_Size)) * quad.placement.Inverse();
    }

    Quartet At(int x, int y) const
    {
        const Places depth(m_ToSides, {x + pixelCenter.x, y + pixelCenter.y});
        const Floats across = Inside(depth.x, m_Outline.left) + Inside(m_Size.x - depth.x, m_Outline.right) - 1;
        const Floats down = Inside(depth.y, m_Outline.top) + Inside(m_Size.y - depth.y, m_Outline.bottom) - 1;
        return ToWeights(Clamp(across, 0, 1) * Clamp(down, 0, 1));
    }

private:
    static Floats Inside(Floats depth, float fade)
    {
        return fade > 0 ? Clamp(depth + 0.5f, 0, 1) : depth >= 0 ? Floats{} + 1 : Floats{};
    }

    Insets m_Outline;
    // Between opposite sides, in device pixels.
    Vec2 m_Size;
    // To the distances from the left side and the top one.
    Transform m_ToSides;
};

bool IsFinished(const std::uint32_t* run, int count)
{
    int at = 0;
    while (at + quartetSize <= count && IsOpaque(Load(run + at)))
        at += quartetSize;
    return std::all_of(run + at, run + count, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

// Puts the pixels that `paint` gives for each offset behind a run. It is not asked for what would not show, but may
// be for up to three past the end.
template <class Paint>
void Underlay(std::uint32_t* run, int count, Paint paint)
{
    for (int at = 0; at < count; at += quartetSize)
    {
        const int left = count - at;
        const bool isWhole = left >= quartetSize;
        const Quartet front =
            isWhole ? Load(run + at) : Gather([&](int i) { return i < left ? run[at + i] : s_White; });
        if (IsOpaque(front))
            continue;
        const Quartet blended = Over(front, paint(at));
        if (isWhole)
            Store(run + at, blended);
        else
            for (int i = 0; i < left; ++i)
                run[at + i] = blended[i];
    }
}

// Draws quads on one bitmap from the front to the back, so that what is hidden costs next to nothing. A pixel's colour
// never depends on which others are drawn with it, so an area that is drawn again joins the rest without a trace.
class Canvas
{
public:
    Canvas(Bitmap& target, const Rect& area)
        : m_Target(target), m_Area(PixelBox::Of(area).Intersection({0, 0, target.width, target.height}))
    {
        for (int y = m_Area.top; y < m_Area.bottom && !m_Area.IsEmpty(); ++y)
            std::fill_n(At(m_Area.left, y), m_Area.Width(), 0);
    }

    void DrawBehind(const Quad& quad)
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
            Underlay(At(box.left, y), box.Width(), [=](int) { return pixels; });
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
            if (IsFinished(At(box.left, y), box.Width()))
                continue;
            const Tap row(toBitmap.Apply({0, y + 0.5f}).y, bitmap.height);
            const std::uint32_t* upper = Stretched(bitmap, row.first);
            const std::uint32_t* lower = row.weight == 0 ? upper : Stretched(bitmap, row.second);
            const auto mixed = [=](int at) { return Mix(Load(upper + at), Load(lower + at), Repeat(row.weight)); };
            if (quad.tint != Color{})
                Underlay(At(box.left, y), box.Width(), [=](int at) { return tint(mixed(at)); });
            else if (upper != lower)
                Underlay(At(box.left, y), box.Width(), mixed);
            else
                Underlay(At(box.left, y), box.Width(), [=](int at) { return Load(upper + at); });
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
            Underlay(At(box.left, y), box.Width(), [&](int at) {
                const int x = box.left + at;
                const Quartet weights = coverage.At(x, y);
                if (IsZero(weights))
                    return Quartet{};
                const Places places(toBitmap, {x + 0.5f, y + 0.5f});
                return Fade(tint(quad.bitmap ? Sample(*quad.bitmap, places) : Repeat(s_White)), weights);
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
    for (auto quad = list.rbegin(); quad != list.rend(); ++quad)
        canvas.DrawBehind(*quad);
}
}
