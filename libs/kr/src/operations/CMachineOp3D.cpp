/*
 * Replaces or empties the operation's boundaries and marks its moves as outdated.
 */
#include "operations/CMachineOp3D.h"

bool CMachineOp3D::AddBoundaries(const MachineRegion::Polylines& value)
{
    Change(boundaries, value);
    return true;
}

void CMachineOp3D::ClearBoundaries()
{
    boundaries.Clear();
    SetDirty();
}
