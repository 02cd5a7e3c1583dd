/*
 * Turns outlines into separate triangles with the GLU tessellator and paints such triangles into a
 * height map. A polygon is opened, given its contours and closed. GLU hands corners back through
 * the static callbacks, which find their object by the pointer given at the opening, so the object
 * must stay where it is until the closing call.
 */
#include "relief/Tessellator.h"

#include "relief/TriangleRasterizer.h"

#include <GL/glu.h>

#include <algorithm>
#include <new>
#include <utility>

namespace art {
namespace {

constexpr double ContourTolerance = 1e-4;

template <typename Function>
void setCallback(GLUtesselator* tess, GLenum which, Function* function)
{
    // GLU takes callbacks of every signature as one plain function pointer type and picks the real
    // signature by `which`, so the two must match.
    gluTessCallback(tess, which, reinterpret_cast<void (*)()>(function));
}

void ignoreEdgeFlag(GLboolean) {}

} // namespace

Tessellator::Tessellator() : m_tess(gluNewTess(), &gluDeleteTess)
{
    if (!m_tess)
        throw std::bad_alloc();
    setCallback(m_tess.get(), GLU_TESS_VERTEX_DATA, &onVertex);
    setCallback(m_tess.get(), GLU_TESS_COMBINE_DATA, &onCombine);
    // With an edge-flag callback GLU delivers separate triangles, never strips or fans.
    setCallback(m_tess.get(), GLU_TESS_EDGE_FLAG, &ignoreEdgeFlag);
    gluTessProperty(m_tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(m_tess.get(), 0.0, 0.0, 1.0);
}

void Tessellator::beginPolygon()
{
    m_corners.clear();
    gluTessBeginPolygon(m_tess.get(), this);
}

void Tessellator::addContour(CPolyline2d contour)
{
    // An unusable contour is dropped whole, and the polygon goes on with the others.
    if (contour.Size() < 2 || !std::ranges::all_of(contour, &Point2d::IsFinite))
        return;
    contour.Simplify(ContourTolerance);
    // GLU closes each contour itself, so a repeated first point would only add an edge of no
    // length.
    if (contour.First() == contour.Last())
        contour.RemoveLast();

    gluTessBeginContour(m_tess.get());
    for (const Point2d& point : contour) {
        Vertex& vertex = m_vertices.emplace_back(Vertex{point.x, point.y, 0.0});
        // The last argument is the pointer that `onVertex` gets back. Adding to the end of a deque
        // leaves earlier elements in place, whereas a vector could move them.
        gluTessVertex(m_tess.get(), vertex.data(), &vertex);
    }
    gluTessEndContour(m_tess.get());
}

std::vector<Point> Tessellator::endPolygon()
{
    gluTessEndPolygon(m_tess.get());
    // Closing the polygon can still run the callbacks, so the vertices are released only after it.
    m_vertices.clear();
    return std::exchange(m_corners, {});
}

void Tessellator::onVertex(void* vertex, void* self)
{
    const Vertex& position = *static_cast<Vertex*>(vertex);
    static_cast<Tessellator*>(self)->m_corners.emplace_back(position[0], position[1], 0.0);
}

void Tessellator::onCombine(double* position, void**, float*, void** vertex, void* self)
{
    *vertex = &static_cast<Tessellator*>(self)->m_vertices.emplace_back(Vertex{position[0], position[1], 0.0});
}

std::vector<Point> tessellate(const std::vector<CPolyline2d>& outlines)
{
    Tessellator tessellator;
    tessellator.beginPolygon();
    for (const CPolyline2d& outline : outlines)
        tessellator.addContour(outline);
    return tessellator.endPolygon();
}

void rasterizePolygons(const std::vector<CPolyline2d>& outlines, relief& target, float value)
{
    const std::vector<Point> corners = tessellate(outlines);
    const Point lift(0.0, 0.0, value);
    TriangleRasterizer rasterizer(target, TriangleRasterizer::Mode::Set);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        rasterizer.addTriangle(corners[i] + lift, corners[i + 1] + lift, corners[i + 2] + lift);
}

} // namespace art
