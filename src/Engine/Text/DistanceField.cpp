/*
 * Turns a glyph's coverage into signed distances with two grids of squared distances, one to the
 * nearest ink and one to the nearest paper. The constructor seeds both from the raster, Spread
 * carries the seeds across the grid, and At takes the roots and subtracts them.
 */
#include "Engine/Text/DistanceField.h"

namespace Engine {
namespace {

constexpr float kFar = 1e9f;

/// Replaces each squared distance in a row or column by the least that can be reached through another of its cells:
/// the lower envelope of the parabolas that stand on them.
void SpreadAlong(float* cells, int stride, int count) {
    struct Parabola {
        int At;
        float Height;
        float LowestFrom;
    };
    // Kept between calls to reuse its memory, so two calls must not overlap.
    static std::vector<Parabola> envelope;
    envelope.clear();
    for (int i = 0; i < count; ++i) {
        Parabola next{i, cells[i * stride], -kFar};
        // A cell without a seed offers nothing to the others; a line with no seeds at all stays as
        // it is.
        if (next.Height >= kFar)
            continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross. Heights of 0 at cells 0 and 4 give 16 / 8 = 2: from
            // there on the later one is lower. If that is no further right than where the last one
            // took over, the last is nowhere lowest and goes.
            next.LowestFrom = (next.Height - last.Height + i * i - last.At * last.At) / (2 * (i - last.At));
            if (next.LowestFrom > last.LowestFrom)
                break;
        }
        envelope.push_back(next);
    }
    size_t lowest = 0;
    for (int i = 0; i < count && !envelope.empty(); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].LowestFrom < i)
            ++lowest;
        // The envelope holds copies of the heights, so the cells can be overwritten in place.
        cells[i * stride] = envelope[lowest].Height + (i - envelope[lowest].At) * (i - envelope[lowest].At);
    }
}

}  // namespace

// The size must have room for the raster beyond the margin, as cells are indexed unchecked.
DistanceField::DistanceField(const Fonts::Raster& raster, int margin, glm::ivec2 size)
    : m_size(size), m_toInk(size.x * size.y, kFar), m_toPaper(size.x * size.y, 0) {
    for (int y = 0; y < raster.Height; ++y) {
        for (int x = 0; x < raster.Width; ++x) {
            const uint8_t coverage = raster.Coverage[y * raster.Width + x];
            if (coverage == 0)
                continue;
            const int cell = (y + margin) * size.x + x + margin;
            const float depth = coverage / 255.0f - 0.5f;  // of the pixel's centre, where an edge crosses it
            // Coverage 64 gives a depth of -0.249, so the cell starts a quarter of a pixel outside
            // the edge.
            m_toInk[cell] = depth < 0 ? depth * depth : 0;
            m_toPaper[cell] = coverage == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    Spread(m_toInk);
    Spread(m_toPaper);
}

float DistanceField::At(int x, int y) const {
    // At least one of the two is 0 in each cell.
    return std::sqrt(m_toInk[y * m_size.x + x]) - std::sqrt(m_toPaper[y * m_size.x + x]);
}

// Columns leave the vertical part of each squared distance and rows add the horizontal part, which
// together make the straight-line distance.
void DistanceField::Spread(std::vector<float>& squares) const {
    for (int x = 0; x < m_size.x; ++x)
        SpreadAlong(&squares[x], m_size.x, m_size.y);
    for (int y = 0; y < m_size.y; ++y)
        SpreadAlong(&squares[y * m_size.x], 1, m_size.x);
}

}  // namespace Engine
