/*
 * Copies cutter locations into an arena and pins their size at 16 bytes.
 */
#include "machining/ClPoint.h"

#include "foundation/ArenaAllocator.h"

static_assert(sizeof(kr::cl_point) == 16);

kr::cl_point* NewClPoint(ArenaAllocator& arena, const kr::cl_point& point)
{
    return arena.create<kr::cl_point>(point);
}
